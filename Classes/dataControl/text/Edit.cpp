/*
 * Creates edit boxes of one fixed style and stays their delegate, so that their events arrive here
 * and are written to the debug log. The box is handed to the caller, who places it in a node tree.
 */
#include "Edit.h"

#include "base/Log.h"

engine::EditBox* Edit::create(int width, int height, int fontSize, int maxLength, engine::Vec2 position,
                              const char* text) {
    engine::EditBox* box = engine::EditBox::create(engine::Size(static_cast<float>(width), static_cast<float>(height)),
                                                   "other/inlable.png");
    box->setPosition(position);
    box->setOpacity(0);  // the background only gives the box its size
    box->setFontSize(fontSize);
    box->setFontColor(engine::Color3B::WHITE);
    box->setPlaceholderFontColor(engine::Color3B::WHITE);
    box->setMaxLength(maxLength);
    box->setDelegate(this);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    // A null text is taken as empty, so callers without an initial value may pass null.
    box->setText(text ? text : "");
    // Each call overwrites this pointer, so with several boxes getEditBox() gives only the newest;
    // callers must keep the earlier ones themselves.
    editBox = box;
    return box;
}

void Edit::editBoxEditingDidBegin(engine::EditBox* box) {
    ENGINE_LOGD("editBox %p DidBegin.", static_cast<void*>(box));
}

void Edit::editBoxEditingDidEnd(engine::EditBox* box) { ENGINE_LOGD("editBox %p DidEnd.", static_cast<void*>(box)); }

void Edit::editBoxTextChanged(engine::EditBox* box, const std::string&) {
    // The text itself stays out of the log.
    ENGINE_LOGD("editBox %p TextChanged", static_cast<void*>(box));
}

void Edit::editBoxReturn(engine::EditBox* box) { ENGINE_LOGD("editBox %p was returned.", static_cast<void*>(box)); }
