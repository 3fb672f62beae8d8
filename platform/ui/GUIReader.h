#pragma once
// Builds widget trees from layout files (the format is in docs/formats.md). Every load reads and
// parses the file anew and returns a fresh tree, autoreleased: add it to a node or retain it. A
// missing or faulty file gives null and one error line naming the file and the fault; a picture
// the file names but the package lacks is logged and leaves that widget without a picture. One
// process-wide instance; main thread only.
//
//   Widget* root = GUIReader::getInstance()->widgetFromJsonFile("HintUI/HintUI.json");
//   if (!root) return false;
//   addChild(root);

#include <string>

namespace engine {

class Widget;
struct WidgetDesc;

class GUIReader {
public:
    static GUIReader* getInstance();

    GUIReader(const GUIReader&) = delete;
    GUIReader& operator=(const GUIReader&) = delete;

    Widget* widgetFromJsonFile(const std::string& path);
    // The same from a layout's text; `source` names it in the error line.
    Widget* widgetFromJsonString(const std::string& text, const std::string& source);
    // The tree a parsed description calls for (never null).
    Widget* widgetFromDesc(const WidgetDesc& desc);

private:
    GUIReader() = default;
};

}  // namespace engine
