#pragma once
// What each kind of placeholder looks like. A caption chooses the kind:
//   (none)            the picture's own name, small and faint in the lower-left corner, and a border
//   TEXT              the text, large, over a border; "\n" (backslash, n) breaks a line
//   @panel [TITLE]    a ground other things are drawn on: the border, and only the title (if
//                     any) in a strip along the top edge
//   @outline TEXT     an effect over the table: the ground as given (faint), an opaque outline in
//                     the colour and the text with a dark edge
//   @cells CHARS      a character map: one cell per character across the width, each character
//                     drawn in the colour on a transparent ground
//   @cards PREFIX     a sheet of card faces, width x height each, 13 across and 5 down (colour
//                     index 0 to 3 by rows with count index 0 to 12, then the two jokers and the
//                     back), with its frame list named PREFIX%d_%d.png and PREFIXbackground.png
//   @back             a card back
//   @clock TEXT       a round clock face showing TEXT
// One thread.

#include <string>

#include "Painter.h"

namespace picgen {

// The picture for a manifest entry; for @cards also the sheet's property list in frameList.
Painter paintPlaceholder(int width, int height, Rgba colour, const std::string& caption, const std::string& name,
                         std::string* frameList);

}  // namespace picgen
