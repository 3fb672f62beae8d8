#pragma once
// Makes the text fields of the GM panel and the profile's delivery form: an engine edit box of
// a fixed style (an invisible nine-slice background "other/inlable.png", white text and
// placeholder, the done return key) whose delegate is this object. The delegate callbacks only
// write a debug line, never the text, which may be a phone number or an address.
//
// An Edit is a member of the screen that uses it and must outlive the boxes it made, since it
// stays their delegate (its destructor detaches it from them). The boxes themselves are nodes,
// owned by the screen they are added to. Copying is deleted. Main thread only.
//
//   engine::EditBox* phone = edit.create(300, 50, 24, 11, engine::Vec2(640, 400), "");
//   form->addChild(phone);

#include <string>

#include "base/Types.h"
#include "ui/EditBox.h"

class Edit : public engine::EditBoxDelegate {
public:
    Edit() = default;
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    // A new box of width by height at position, holding text; remembered in editBox.
    engine::EditBox* create(int width, int height, int fontSize, int maxLength, engine::Vec2 position,
                            const char* text);
    engine::EditBox* getEditBox() const { return editBox; }

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    engine::EditBox* editBox = nullptr;  // the last box made; not retained
};
