#pragma once
// One line of an orvik-script script, parsed. TEXT runs to the end of the line; "" is empty.
//
//   type FORM.CONTROL TEXT        focus, replace the text as typing would, leave
//   set FORM.CONTROL TEXT         write the text from code
//   choose FORM.CONTROL INDEX     pick an item of a combo box, radio group or list box
//   tick FORM.CONTROL 0|1         click a check box into that state
//   tickitem FORM.LIST INDEX 0|1  click an item of a check list into that state
//   cell FORM.GRID COL ROW TEXT   type into a grid cell
//   select FORM.GRID COL ROW      click a grid cell
//   click FORM.CONTROL            click a button, a check box, a picture, a menu item or a page's tab
//   click FORM.NAVIGATOR.BUTTON   click a page navigator's FirstPage, PrevPage, NextPage or LastPage
//   dblclick FORM.CONTROL         double-click a grid's current cell
//   drag FORM.SPLITTER DX         drag a splitter DX pixels to the right (left when negative)
//   close FORM                    close the window with its close box
//   answer OK|Yes|No|Cancel       the answer to the next message box
//   input TEXT                    the answer to the next input box
//   file PATH                     the path for the next file dialog ("" cancels it)
//   printto PATH                  the next print job goes into this PDF file, not to the printer
//   print FORM.CONTROL[.PROP]     print "FORM.CONTROL[.PROP] = value" (a picture: "none" or "WxH",
//                                 a grid's Rows[r]: its cells in row r, " | " between them; a
//                                 check list's Checked and ItemsEnabled: the items' indexes;
//                                 Focused: whether the caret is there, in a shown window; Width:
//                                 a control's width in pixels; Pomoc.Caption, Pomoc.Page and
//                                 Pomoc.Visible: the help window's title, page file and state)
//   messages                      print the message boxes shown since the last call
//   screenshot FORM PATH          save a picture of the window as PNG (for looking at it)
// Blank lines and lines starting with # are skipped.
#include "platform/services/Services.h"

#include <stdexcept>
#include <string>

namespace orvik::script {

// A line that cannot be run: malformed, or naming what does not exist.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    enum class Kind { Skip, Type, Set, Choose, Tick, TickItem, Cell, Select, Click, DblClick, Drag, Close, Screenshot, Answer, Input, File, PrintTo, Print, Messages };
    Kind kind = Kind::Skip;
    std::string target;  // FORM.CONTROL[.PROP], or FORM for close
    std::string text;
    int number = 0;  // the index of choose and tickitem, the state of tick, the column of cell and select, drag's DX
    bool state = false; // the state of tickitem
    int row = 0;
    MsgResult answer = MsgResult::Ok;
};

// Raises ScriptError for a line that is not one of the lines above.
ScriptLine ParseScriptLine(const std::string& line);

} // namespace orvik::script
