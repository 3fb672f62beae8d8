// The two file formats read into plain data: what a well-formed file gives, and that every kind
// of fault is refused with a message that points at the faulty place.
#include <gtest/gtest.h>

#include <string>

#include "armature/ArmatureData.h"
#include "ui/LayoutData.h"

namespace {

using engine::ArmatureData;
using engine::WidgetDesc;

// Wraps a root widget in a valid file header, so that a test spells out just the part it is about.
// rootBody is pasted in unescaped and must be a complete JSON value of its own; the closing brace
// of the file follows it directly.
std::string layoutWith(const std::string& rootBody) {
    return R"({"format": "layout", "version": 1, "root": )" + rootBody + "}";
}

// The values are chosen to differ from the defaults that the next test pins down, such as tag 7
// against -1 or opacity 200 against 255. A key that the parser skipped would therefore show up as
// a failed comparison. The tree is three levels deep, and the four widgets at the bottom each
// carry keys of their own type.
TEST(LayoutData, ReadsEveryPropertyOfANestedTree) {
    std::string error;
    auto root = engine::parseLayout(layoutWith(R"({
        "type": "Layout", "name": "root", "size": [1280, 720], "backgroundColor": [10, 20, 30],
        "backgroundOpacity": 128, "clipping": true,
        "children": [
          {"type": "ImageView", "name": "Image_bg", "tag": 7, "position": [640, 360], "anchor": [0.5, 0],
           "image": "hall/bg.png", "zOrder": 3, "visible": false, "opacity": 200, "scale": 0.5,
           "children": [
             {"type": "Button", "name": "Btn_ok", "normal": "a.png", "pressed": "b.png", "disabled": "c.png",
              "textureType": "frame", "text": "OK", "fontSize": 30, "textColor": [1, 2, 3],
              "enabled": false, "touchEnabled": false, "scale": [2, 3], "rotation": 90},
             {"type": "Text", "name": "Label_name", "text": "张三", "fontName": "Arial", "hAlign": "right",
              "vAlign": "bottom", "color": [255, 0, 0], "cascadeOpacity": false},
             {"type": "TextAtlas", "name": "Atl_money", "text": "1:000", "charMap": "n.png",
              "itemWidth": 22, "itemHeight": 30, "startChar": "0"},
             {"type": "LoadingBar", "name": "Bar", "image": "bar.png", "percent": 40, "direction": "right"}
           ]}
        ]})"),
                                    error);
    // This has to be an ASSERT, because the lines below dereference root. On failure the parser's
    // own message is printed.
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(root->type, WidgetDesc::Type::Layout);
    EXPECT_TRUE(root->hasSize);
    EXPECT_EQ(root->size, engine::Size(1280, 720));
    // The root gives no "anchor", so the flag stays false, while Image_bg gives one and has it
    // true. The flag separates a value from the file from one that was not given, which the value
    // alone could not show.
    EXPECT_FALSE(root->hasAnchor);
    EXPECT_TRUE(root->hasBackgroundColor);
    EXPECT_EQ(root->backgroundColor, engine::Color3B(10, 20, 30));
    EXPECT_EQ(root->backgroundOpacity, 128);
    EXPECT_TRUE(root->clipping);
    // The child count is asserted before children[0] is taken, since indexing an empty vector is
    // undefined behaviour.
    ASSERT_EQ(root->children.size(), 1u);

    const WidgetDesc& bg = root->children[0];
    EXPECT_EQ(bg.type, WidgetDesc::Type::ImageView);
    EXPECT_EQ(bg.tag, 7);
    EXPECT_EQ(bg.position, engine::Vec2(640, 360));
    EXPECT_TRUE(bg.hasAnchor);
    EXPECT_EQ(bg.anchor, engine::Vec2(0.5f, 0));
    EXPECT_FALSE(bg.hasSize);
    EXPECT_FALSE(bg.visible);
    EXPECT_EQ(bg.zOrder, 3);
    EXPECT_EQ(bg.opacity, 200);
    // A single number for "scale" fills both axes, so 0.5 becomes (0.5, 0.5). The button below
    // uses the list form, where [2, 3] gives each axis its own value.
    EXPECT_EQ(bg.scale, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg.image, "hall/bg.png");
    // The references below index 0 to 3, in the order in which the children stand in the file.
    ASSERT_EQ(bg.children.size(), 4u);

    const WidgetDesc& ok = bg.children[0];
    EXPECT_EQ(ok.type, WidgetDesc::Type::Button);
    // The file's word for this is "frame", which the parser turns into PLIST.
    EXPECT_EQ(ok.textureType, engine::TextureResType::PLIST);
    EXPECT_EQ(ok.pressed, "b.png");
    EXPECT_EQ(ok.disabled, "c.png");
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(ok.fontSize, 30);
    // The file gives three components, [1, 2, 3], and the parser adds an alpha of 255.
    EXPECT_EQ(ok.textColor, engine::Color4B(1, 2, 3, 255));
    EXPECT_FALSE(ok.enabled);
    // hasTouchEnabled records that the key was present, not its value: here it is true although
    // "touchEnabled" is false. Without the pair, an explicit false would look the same as a key
    // left out.
    EXPECT_TRUE(ok.hasTouchEnabled);
    EXPECT_FALSE(ok.touchEnabled);
    EXPECT_EQ(ok.scale, engine::Vec2(2, 3));
    EXPECT_EQ(ok.rotation, 90);

    const WidgetDesc& name = bg.children[1];
    // The text contains multi-byte characters, so this also checks that they come through the
    // parser unchanged.
    EXPECT_EQ(name.text, "张三");
    EXPECT_EQ(name.hAlign, WidgetDesc::HAlign::Right);
    EXPECT_EQ(name.vAlign, WidgetDesc::VAlign::Bottom);
    EXPECT_EQ(name.color, engine::Color3B(255, 0, 0));
    EXPECT_FALSE(name.cascadeOpacity);

    const WidgetDesc& atlas = bg.children[2];
    EXPECT_EQ(atlas.charMap, "n.png");
    EXPECT_EQ(atlas.itemWidth, 22);
    EXPECT_EQ(atlas.itemHeight, 30);
    // "startChar" is a string in the file but a single character in the data. That is why the
    // broken cases below include "01", which has two characters and is refused.
    EXPECT_EQ(atlas.startChar, '0');

    const WidgetDesc& bar = bg.children[3];
    EXPECT_EQ(bar.percent, 40);
    // "direction" does not survive as text: "right" is stored as fromRight being true.
    EXPECT_TRUE(bar.fromRight);
}

// "type" is the one widget key that cannot be left out, as the "no type" case below shows, so this
// is the smallest root that parses. Whoever changes a default in WidgetDesc changes the meaning of
// layout files that leave the key out.
TEST(LayoutData, LeavesDefaultsForKeysNotGiven) {
    std::string error;
    auto root = engine::parseLayout(layoutWith(R"({"type": "Widget"})"), error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(root->name, "");
    // -1 stands for a widget without a tag in the file.
    EXPECT_EQ(root->tag, -1);
    EXPECT_TRUE(root->visible);
    EXPECT_TRUE(root->enabled);
    EXPECT_TRUE(root->bright);
    EXPECT_FALSE(root->hasTouchEnabled);
    EXPECT_TRUE(root->cascadeOpacity);
    EXPECT_EQ(root->opacity, 255);
    EXPECT_TRUE(root->children.empty());
}

// One row of the tables for both formats. text is a std::string because many rows are joined from
// temporaries, and a plain pointer into those would dangle. messagePart is a fragment of the
// expected message and must not be empty, since an empty string is found in any text and the check
// would then prove nothing.
struct BrokenCase {
    const char* name;
    std::string text;
    const char* messagePart;
};

// Arrays nested depth deep.
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each row pairs a faulty text with a piece of the message it must give. Numbers written as text,
// such as "tag": "5", are refused and not converted. In the last row the place is the path of
// names from the root to the widget, joined by slashes: root/Panel/Btn_x.
TEST(LayoutData, RefusesBrokenFilesWithAMessageNamingThePlace) {
    // nested(2) would give [[]], so nested(1001) is well-formed JSON and depth is what is wrong
    // with it. The message has to speak of the nesting and not of "comment" being an unknown key,
    // so the depth must be refused before the keys are looked at.
    const BrokenCase cases[] = {
        {"nested past the parser's limit", layoutWith(R"({"type": "Layout", "comment": )" + nested(1001) + "}"),
         "nested deeper than"},
        {"empty text", "", "Syntax error"},
        {"cut off", R"({"format": "layout", "version": 1, "root": {"type": "Layout")", "Line 1"},
        {"text after the value", layoutWith(R"({"type": "Layout"})") + "x", "Extra non-whitespace"},
        {"duplicate key", layoutWith(R"({"type": "Layout", "name": "a", "name": "b"})"), "Duplicate key"},
        {"not an object", "[1, 2]", "is not a JSON object"},
        {"wrong format", R"({"format": "armature", "version": 1, "root": {"type": "Layout"}})", "\"format\""},
        {"future version", R"({"format": "layout", "version": 2, "root": {"type": "Layout"}})",
         "\"version\" must be 1"},
        {"no root", R"({"format": "layout", "version": 1})", "no \"root\""},
        {"no type", layoutWith(R"({"name": "a"})"), "widget \"a\": has no \"type\""},
        {"unknown type", layoutWith(R"({"type": "Slider"})"), "unknown type \"Slider\""},
        {"unknown key", layoutWith(R"({"type": "Layout", "name": "root", "positon": [1, 2]})"),
         "widget \"root\": unknown key \"positon\""},
        {"key of another type", layoutWith(R"({"type": "Button", "percent": 3})"), "unknown key \"percent\""},
        {"tag not whole", layoutWith(R"({"type": "Layout", "tag": 1.5})"), "\"tag\" must be a whole number"},
        {"tag as text", layoutWith(R"({"type": "Layout", "tag": "5"})"), "\"tag\" must be a whole number"},
        {"position of one number", layoutWith(R"({"type": "Layout", "position": [1]})"), "\"position\" must be a list"},
        {"negative size", layoutWith(R"({"type": "Layout", "size": [-1, 5]})"), "\"size\" must not be negative"},
        {"opacity too big", layoutWith(R"({"type": "Layout", "opacity": 256})"),
         "\"opacity\" must lie between 0 and 255"},
        {"colour component too big", layoutWith(R"({"type": "Layout", "color": [1, 2, 300]})"), "\"color\""},
        {"visible as number", layoutWith(R"({"type": "Layout", "visible": 1})"), "\"visible\" must be true or false"},
        {"percent over 100", layoutWith(R"({"type": "LoadingBar", "percent": 101})"), "\"percent\""},
        {"bad texture type", layoutWith(R"({"type": "ImageView", "textureType": "url"})"), "\"textureType\""},
        {"atlas without cells", layoutWith(R"({"type": "TextAtlas", "charMap": "n.png"})"), "needs \"charMap\""},
        {"atlas start of two characters", layoutWith(R"({"type": "TextAtlas", "charMap": "n.png", "itemWidth": 1,
            "itemHeight": 1, "startChar": "01"})"),
         "\"startChar\" must be one character"},
        {"children not a list", layoutWith(R"({"type": "Layout", "name": "root", "children": {}})"),
         "\"children\" must be a list"},
        {"fault deep in the tree", layoutWith(R"({"type": "Layout", "name": "root", "children": [
            {"type": "Layout", "name": "Panel", "children": [{"type": "Button", "name": "Btn_x", "zOrder": "1"}]}]})"),
         "widget \"root/Panel/Btn_x\": \"zOrder\" must be a whole number"},
    };
    for (const BrokenCase& c : cases) {
        // Adds the row's name to any failure inside the loop, which would otherwise show just the
        // same source line for each row.
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that a message left over from one row cannot satisfy the
        // check of the next.
        std::string error;
        // EXPECT and not ASSERT, so one failing row does not keep the rest of the table from
        // running.
        EXPECT_EQ(engine::parseLayout(c.text, error), nullptr);
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
    }
}

// Unlike layoutWith, this takes members and not a whole value: extra is one or more "key": value
// pairs without outer braces, because the text before it ends in a comma and the closing brace
// comes after. "name" is already supplied, so the case without a name writes its file out in full.
std::string armatureWith(const std::string& extra) {
    return R"({"format": "armature", "version": 1, "name": "zadan", )" + extra + "}";
}

// Frame rate 30 and anchor (0, 1) differ from the defaults of 60 and (0.5, 0.5), so they can only
// have come from the file. The second bone and the second movement carry the optional keys, and
// the first of each leaves some out.
TEST(ArmatureData, ReadsMovementsBonesAndSheets) {
    std::string error;
    auto data = engine::parseArmature(armatureWith(R"("frameRate": 30, "size": [200, 100], "anchor": [0, 1],
        "sheets": [{"plist": "zadan0.plist", "image": "zadan0.png"}],
        "bones": [{"name": "body", "picture": "body.png"}, {"name": "arm", "parent": "body"}],
        "movements": [{"name": "play", "duration": 45}, {"name": "idle", "duration": 20, "loop": true,
                       "blendFrames": 5}])"),
                                      error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->name, "zadan");
    EXPECT_EQ(data->frameRate, 30);
    EXPECT_EQ(data->size, engine::Size(200, 100));
    EXPECT_EQ(data->anchor, engine::Vec2(0, 1));
    ASSERT_EQ(data->sheets.size(), 1u);
    EXPECT_EQ(data->sheets[0].plist, "zadan0.plist");
    ASSERT_EQ(data->bones.size(), 2u);
    // A bone refers to its parent by name, not by index, and the name must belong to a bone of the
    // file: a row further down refuses an unknown one.
    EXPECT_EQ(data->bones[1].parent, "body");
    EXPECT_EQ(data->bones[0].picture, "body.png");
    ASSERT_EQ(data->movements.size(), 2u);
    EXPECT_EQ(data->movements[0].duration, 45);
    // "play" has no "loop" key, so a movement that does not ask to loop runs once through.
    EXPECT_FALSE(data->movements[0].loop);
    EXPECT_TRUE(data->movements[1].loop);
    EXPECT_EQ(data->movements[1].blendFrames, 5);
    // The index is the position in the file's list, counted from 0: "play" is 0 and "idle" is 1.
    EXPECT_EQ(data->movementIndex("idle"), 1);
    // An unknown name gives -1, so a caller has to test the result before using it to index
    // movements.
    EXPECT_EQ(data->movementIndex("run"), -1);
}

// A name and one movement are enough for a valid armature. Frame rate, anchor, sheets and bones
// may all be absent, and the last two then come out as empty lists.
TEST(ArmatureData, DefaultsToSixtyFramesACentredAnchorAndNoPictures) {
    std::string error;
    auto data = engine::parseArmature(armatureWith(R"("movements": [{"name": "a", "duration": 1}])"), error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->frameRate, 60);
    EXPECT_EQ(data->anchor, engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(data->sheets.empty());
    EXPECT_TRUE(data->bones.empty());
}

// Faults in lists are located by a number counted from 0, so "movement #1" is the second entry.
// The repeated name is reported there, at the later of the two; movementIndex gives one index per
// name, so two movements called "a" could not both be reached through it.
TEST(ArmatureData, RefusesBrokenFilesWithAMessageNamingThePlace) {
    // The first row nests 100000 arrays, far beyond the 1001 of the layout table. It must come
    // back as an ordinary error message, which requires the parser to stop at its limit instead of
    // recursing to the end.
    const BrokenCase cases[] = {
        {"nested deep enough to exhaust the stack", armatureWith(R"("comment": )" + nested(100000) + ", "),
         "nested deeper than"},
        {"not JSON", "{", "Line 1"},
        {"wrong format", R"({"format": "layout", "version": 1, "name": "a", "movements": []})", "\"format\""},
        {"no name", R"({"format": "armature", "version": 1, "movements": [{"name": "a", "duration": 1}]})",
         "no armature \"name\""},
        {"no movements", armatureWith(R"("movements": [])"), "no \"movements\""},
        {"movements not a list", armatureWith(R"("movements": {"name": "a"})"), "\"movements\" must be a list"},
        {"zero frame rate", armatureWith(R"("frameRate": 0, "movements": [{"name": "a", "duration": 1}])"),
         "\"frameRate\""},
        {"movement without duration", armatureWith(R"("movements": [{"name": "a"}])"),
         "movement #0: has no \"duration\""},
        {"zero duration", armatureWith(R"("movements": [{"name": "a", "duration": 0}])"), "\"duration\" must lie"},
        {"fractional duration", armatureWith(R"("movements": [{"name": "a", "duration": 2.5}])"),
         "\"duration\" must be a whole number"},
        {"loop as text", armatureWith(R"("movements": [{"name": "a", "duration": 2, "loop": "yes"}])"),
         "\"loop\" must be true or false"},
        {"repeated movement", armatureWith(R"("movements": [{"name": "a", "duration": 1},
            {"name": "a", "duration": 2}])"),
         "movement #1: repeats the movement name \"a\""},
        {"unknown movement key", armatureWith(R"("movements": [{"name": "a", "duration": 1, "speed": 2}])"),
         "unknown key \"speed\""},
        {"bone parent unknown", armatureWith(R"("bones": [{"name": "arm", "parent": "body"}],
            "movements": [{"name": "a", "duration": 1}])"),
         "bone #0: names a parent \"body\""},
        {"sheet without picture", armatureWith(R"("sheets": [{"plist": "a.plist"}],
            "movements": [{"name": "a", "duration": 1}])"),
         "sheet #0: needs \"plist\" and \"image\""},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(engine::parseArmature(c.text, error), nullptr);
        // The whole message is printed on a mismatch, so a reworded message can be told from a
        // wrong one.
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
    }
}

}  // namespace
