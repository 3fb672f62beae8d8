#pragma once
// A one-field text entry: a nine-slice background of a given size, the text (or, while empty,
// a placeholder) in a system font, and the settings the system text input opens with (input
// mode, input flag, return key). A completed touch on the box (or the remote's made-up one, or
// openKeyboard()) opens the system text input (TextInput) for it; the input reports to the
// box's delegate. The text never holds more than the maximum length, counted in characters
// (UTF-8 code points), not bytes; a maximum of 0 or less means no limit.
//
// The delegate is not owned. It may die before its boxes: a delegate's destructor detaches it
// from every box it serves. A box that leaves the scene while it is being edited closes the
// input first. Main thread only.
//
//   auto* phone = EditBox::create(Size(300, 50), "other/inlable.png");
//   phone->setMaxLength(11);
//   phone->setInputMode(EditBox::InputMode::PHONE_NUMBER);
//   phone->setDelegate(&form);   // form: an EditBoxDelegate that outlives the screen or not

#include <string>
#include <vector>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    EditBoxDelegate() = default;
    // A copy serves no box; the boxes keep the original.
    EditBoxDelegate(const EditBoxDelegate&) {}
    EditBoxDelegate& operator=(const EditBoxDelegate&) { return *this; }
    virtual ~EditBoxDelegate();

    // The input opened for the box.
    virtual void editBoxEditingDidBegin(EditBox*) {}
    // The input closed (after a return, or dismissed without one).
    virtual void editBoxEditingDidEnd(EditBox*) {}
    // The box's text changed while the input was open.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The return key: reported after editingDidEnd.
    virtual void editBoxReturn(EditBox*) = 0;

private:
    friend class EditBox;
    std::vector<EditBox*> boxes_;  // the boxes whose delegate this is
};

class EditBox : public Widget {
public:
    enum class InputMode { ANY = 0, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };

    static EditBox* create(const Size& size, const std::string& normalBackground,
                           TextureResType type = TextureResType::LOCAL);
    static EditBox* create(const Size& size, const std::string& normalBackground, const std::string& pressedBackground,
                           const std::string& disabledBackground, TextureResType type = TextureResType::LOCAL);

    // Cut to the maximum length. Does not report to the delegate (only typing does).
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // Characters in the text.
    size_t getTextLength() const;
    // What the box shows: the placeholder while empty, one '*' per character for a password.
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }

    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size) { fontSize_ = size; }
    int getFontSize() const { return fontSize_; }
    void setFont(const std::string& name, int size) {
        fontName_ = name;
        fontSize_ = size;
    }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }

    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    void setPlaceholderFontSize(int size) { placeholderFontSize_ = size; }
    int getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderFontColor_ = Color4B(color, 255); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderFontColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderFontColor_; }

    // Shortens the current text when it is longer.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Opens the system text input for this box: what a completed touch on it does.
    void openKeyboard();
    bool isEditing() const;

    // The background as drawn: the pressed picture while highlighted, the disabled one while not
    // bright, each falling back to the normal one.
    const WidgetPicture& getBackground() const;
    const WidgetPicture& getNormalBackground() const { return normal_; }

    void onExit() override;
    // The box's own opacity is its background's: the typed text, like the device's native field
    // over the box, only fades with the box's parents.
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    // Never the text itself: an edit box may hold a phone number or an address.
    std::string describe() const override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    EditBox() = default;
    ~EditBox() override;
    bool initWithSize(const Size& size, const std::string& normal, const std::string& pressed,
                      const std::string& disabled, TextureResType type);
    const char* typeName() const override { return "EditBox"; }
    void onClicked() override { openKeyboard(); }

private:
    friend class EditBoxDelegate;
    friend class TextInput;
    // The input's typing path: cuts to the maximum and reports a change.
    void replaceTextFromInput(const std::string& text);

    std::string text_;
    std::string fontName_ = "Arial";
    int fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    std::string placeHolder_;
    std::string placeholderFontName_ = "Arial";
    int placeholderFontSize_ = 20;
    Color4B placeholderFontColor_ = Color4B(128, 128, 128, 255);
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    WidgetPicture normal_;
    WidgetPicture pressed_;
    WidgetPicture disabled_;
    uint8_t textOpacity_ = 255;  // the opacity the parents hand down
};

}  // namespace engine
