#pragma once
// The user's actions of the script lines on the controls they name. Each raises ScriptError when
// the control is of the wrong kind or the user could not reach it (hidden, disabled, on a page
// not shown, on a form not shown).
#include "tools/orvik-script/ScriptTarget.h"

#include <string>

namespace orvik::script {

// Focus, replace the text as typing would, leave.
void TypeInto(const ScriptTarget& target, const std::string& text);
// Write the text from code.
void SetTextFromCode(const ScriptTarget& target, const std::string& text);
void ChooseItem(const ScriptTarget& target, int index);
void TickBox(const ScriptTarget& target, bool checked);
// A disabled item refuses the tick, as it does the user's.
void TickItem(const ScriptTarget& target, int index, bool checked);
void TypeIntoCell(const ScriptTarget& target, int col, int row, const std::string& text);
// The user clicks a cell that can be chosen.
void SelectCell(const ScriptTarget& target, int col, int row);
void ClickOn(const ScriptTarget& target);
void DoubleClickOn(const ScriptTarget& target);
void DragSplitter(const ScriptTarget& target, int dx);
// The user closes a shown window with its close box.
void CloseForm(const std::string& formName);
// Saves a picture of a shown window as PNG.
void SaveScreenshot(const std::string& formName, const std::string& path);

} // namespace orvik::script
