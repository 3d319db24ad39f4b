// The slot table makes its typed names from its columns of text: it passes.
const Slot sloty[] = {{1, "TabSheet8", "CB1", "Label526"}};
