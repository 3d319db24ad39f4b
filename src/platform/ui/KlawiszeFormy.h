#pragma once
// Keys a form takes as a dialog takes them, once its focused control has left them.
namespace orvik {

class TButton;
class TForm;

// Escape closes the form, as its close box does (a modal form gets mrCancel).
void ZamykajKlawiszemEscape(TForm& forma);
// Return presses the button, wherever the focus stands in the form.
void PrzyciskDomyslny(TForm& forma, TButton& przycisk);

} // namespace orvik
