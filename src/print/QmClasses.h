#pragma once
// Shared classes of the pages.
#include "print/QmTypes.h"

namespace orvik {

class TQmMemo;
class TQmResourceTable;

// Which part of which pooled memo a page shows and where. The range runs from FirstChar up to,
// not including, LastChar; -1 runs to the end of the text.
class TQmPageRtfInfo {
public:
    explicit TQmPageRtfInfo(TQmResourceTable* resourceTable) : ResourceTable(resourceTable) {}
    TQmPageRtfInfo(const TQmPageRtfInfo&) = delete;
    TQmPageRtfInfo& operator=(const TQmPageRtfInfo&) = delete;

    int FirstChar = 0;
    int LastChar = 0;
    TQmValueRect Rect; // inches on the page
    TQmMemo* RichEdit = nullptr; // none: the page shows no rich text
    TQmResourceTable* ResourceTable;
    // Without it lines do not break.
    bool WordWrap = false;
};

} // namespace orvik
