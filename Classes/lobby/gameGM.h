#pragma once
// gameGM: the hall's game-master panel, for players of GM level 1 or more. Two text fields;
// confirming sends their texts joined with no separator ("add" and "100" give "add100") as one
// GM command (request 256); the panel stays open with its texts, and each press sends one
// command. An empty field shows toast 1 and sends nothing. The server's answer (257) is the
// hall's. The command text is passed through unchanged and never logged.
//
// The panel takes the keys while it is open and only then: its key handler (OK on a field opens
// the text input for it, BACK closes) is bound to the panel, takes no key while the panel closes,
// and goes with it, so the screen beneath has the keys back, with its focus, once it is gone.
//
// The layout tree "QPK_GM/QPK_GM.json" is loaded once and kept for the process; each panel puts
// two new fields into it in place of the last panel's. A networked screen with no routes of its
// own. Main thread only.
//
//   hall->addChild(gameGM::create(), gameGM::kZOrder);

#include <string>

#include "Edit.h"
#include "KeyEditBox.h"
#include "RegistLayer.h"

namespace engine {
class EditBox;
class Widget;
}  // namespace engine

class gameGM : public RegistLayer {
public:
    static constexpr int kZOrder = 100;
    static constexpr int kEmptyFieldToast = 1;
    static constexpr int kFieldWidth = 300;
    static constexpr int kFieldHeight = 50;
    static constexpr int kFontSize = 10;
    static constexpr int kMaxLength = 5000;
    static constexpr int kFirstFieldTag = 25601;  // the fields among "Image_gm"'s children
    static constexpr int kSecondFieldTag = 25602;
    static constexpr const char* kLayoutFile = "QPK_GM/QPK_GM.json";

    ENGINE_CREATE_FUNC(gameGM)
    ~gameGM() override;
    bool init() override;

    // The kept layout tree, loaded on first use.
    static engine::Widget* loadJson();

    void sureMessage();   // "btn_sure"
    void closeMessage();  // "btn_close"

    engine::EditBox* firstField() const { return first_; }
    engine::EditBox* secondField() const { return second_; }
    engine::Widget* getLayout() const;
    KeyEditBox& focus() { return focus_; }
    bool isClosing() const { return closing_; }

protected:
    gameGM() = default;

private:
    engine::EditBox* makeField(engine::Widget* holder, const char* anchorName, int tag);

    Edit edit_;  // delegate of the fields; outlives them on this panel
    engine::EditBox* first_ = nullptr;
    engine::EditBox* second_ = nullptr;
    bool closing_ = false;
    KeyEditBox focus_;
};
