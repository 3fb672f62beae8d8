#pragma once
// ResultRow: one row of the result panel ("Image_pl_1" own, "Image_pl_2" up, "Image_pl_3"
// down) whose children are filled by name. A row or child the layout lacks is skipped with no
// effect, so a panel authored with fewer widgets still shows what it has. Texts go to an
// image-font label or a text label, whichever the child is.
//
// Holds no reference: the panel owns the widgets. Main thread only.
//
//   ResultRow row(resultPanel, "Image_pl_2");
//   row.text("Atl_win_money", OtherControl::signedNumber(amount));
//   row.show("Image_game_host", seat == landlordSeat);

#include <string>

namespace engine {
class Node;
}

class ResultRow {
public:
    ResultRow(engine::Node* panel, const char* name);

    void text(const char* child, const std::string& value) const;
    void picture(const char* child, const std::string& file) const;
    void show(const char* child, bool shown) const;
    engine::Node* node() const { return row_; }

private:
    engine::Node* row_;
};
