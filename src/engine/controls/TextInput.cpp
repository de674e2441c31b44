/*
 * Edits a line of text held as whole code points, with the caret as an index between 0 and their
 * count. Typing, deleting and `setText` all go through `replace`, which moves the caret, asks for
 * a layout and reports a real change. The field shows what `layout` last wrote to it, as dots for
 * a password. Keys and typed text arrive only while the input has the focus: `setFocus` connects
 * it to the window and the stage, and `clearFocus` undoes that.
 */
#include "engine/controls/TextInput.hpp"

#include "engine/display/Stage.hpp"
#include "engine/text/Utf8.hpp"
#include "platform/graphics/AppWindow.hpp"

#include <utility>

namespace ruvid::engine {

using platform::AppWindow;

namespace {

constexpr Milliseconds blinkPeriod = 530ms;
constexpr double caretWidth = 2;
constexpr char32_t passwordDot = U'•';

// Goes depth first in the order of the children, which is also the order in which Tab moves on. An
// input's own children are not searched.
void collectInputs(Sprite& root, std::vector<TextInput*>& inputs) {
    for (const auto& child : root.children()) {
        if (auto* input = dynamic_cast<TextInput*>(child.get()))
            inputs.push_back(input);
        else if (auto* sprite = dynamic_cast<Sprite*>(child.get()))
            collectInputs(*sprite, inputs);
    }
}

std::vector<TextInput*> inputsOn(Stage& stage) {
    std::vector<TextInput*> inputs;
    collectInputs(stage, inputs);
    return inputs;
}

} // namespace

TextInput::TextInput(Size size, TextFormat format)
    : m_window(add<Sprite>()),
      m_field(m_window.add<TextField>("", std::move(format))),
      m_caretBar(m_window.add<Quad>(Size())) {
    setSize(size);
    m_caretBar.setVisible(false);
}

std::string TextInput::text() const {
    return encodeUtf8(m_characters);
}

void TextInput::setText(std::string_view text) {
    // The caret ends up behind the new text. The limit on characters applies to typed text, not
    // here.
    replace(0, m_characters.size(), decodeUtf8(text));
}

void TextInput::setTextFormat(const TextFormat& format) {
    m_field.setFormat(format);
    invalidate();
}

void TextInput::setBackgroundSkin(const std::shared_ptr<DisplayObject>& skin, double padding) {
    // Index 0 keeps the skin behind the text and the caret.
    replacePart(m_background, skin, 0);
    m_padding = padding;
    invalidate();
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

void TextInput::setFocus() {
    if (m_focused || !stage() || !isEnabled())
        return;
    // This input is in the list too, but has no focus yet, so its own turn does nothing.
    for (TextInput* other : inputsOn(*stage()))
        other->clearFocus();
    // Whoever lost the focus may have answered by closing the window.
    if (!stage())
        return;

    // Set before `moveCaret`, which shows the caret and starts the blinking only for a focused
    // input.
    m_focused = true;
    AppWindow& window = AppWindow::instance();
    window.textEntered.connect({this, &TextInput::onTextEntered});
    window.keyPressed.connect({this, &TextInput::onKey});
    window.startTextInput(stage()->toScreen().apply(globalBounds()));
    stage()->touched.connect({this, &TextInput::onStageTouch});
    moveCaret(m_characters.size());
}

// A focused input must still be on the stage here, as its touch connection is undone there.
void TextInput::clearFocus() {
    if (!std::exchange(m_focused, false))
        return;
    AppWindow& window = AppWindow::instance();
    window.textEntered.disconnectAll(this);
    window.keyPressed.disconnectAll(this);
    window.stopTextInput();
    stage()->touched.disconnectAll(this);
    m_blink.stop();
    m_caretBar.setVisible(false);
    // Comes last, so that a listener finds the focus fully given up and can set it elsewhere.
    focusLost.emit();
}

void TextInput::focusNext() {
    std::vector<TextInput*> inputs = inputsOn(*stage());
    std::erase_if(inputs, [this](TextInput* input) {
        // This input stays in the list whatever its state, so that the search below finds it.
        return input != this && !(input->isShown() && input->isEnabled());
    });
    // After the last input comes the first. If this is the only one left, it is its own successor
    // and `setFocus` returns at once.
    const auto next = std::next(std::ranges::find(inputs, this));
    (next == inputs.end() ? inputs.front() : *next)->setFocus();
}

DisplayObject* TextInput::hitTest(Point point) {
    // The whole box answers for itself, never a child, and `onStageTouch` compares the target with
    // `this`.
    return localBounds().contains(point) ? this : nullptr;
}

void TextInput::onTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began)
        setFocus();
    // The focus is checked again because `setFocus` refuses a disabled input.
    if (m_focused && (event.touch.phase == TouchPhase::Began || event.touch.phase == TouchPhase::Moved))
        moveCaret(m_field.textLayout().caretPositionAt(event.touch.locationIn(m_field).x));
}

void TextInput::onStageTouch(TouchEvent& event) {
    if (event.touch.phase == TouchPhase::Began && event.target != this)
        clearFocus();
}

void TextInput::onTextEntered(std::string_view typed) {
    std::u32string characters = decodeUtf8(typed);
    std::erase_if(characters, [](char32_t character) { return character < ' '; });
    // With a limit of 10 and 8 characters present, 2 of 5 typed ones are kept. The inner `min`
    // stops the unsigned subtraction from wrapping when the text is already over the limit.
    characters.resize(std::min(characters.size(), m_maxChars - std::min(m_maxChars, m_characters.size())));
    replace(m_caret, 0, characters);
}

void TextInput::onKey(Key key) {
    // At the start this equals the caret, so Backspace replaces nothing and reports no change.
    const std::size_t before = m_caret > 0 ? m_caret - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return replace(before, m_caret - before, {});
    case Key::Delete:
        return replace(m_caret, 1, {});
    case Key::Left:
        return moveCaret(before);
    case Key::Right:
        return moveCaret(m_caret + 1);
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(m_characters.size());
    case Key::Enter:
        return entered.emit();
    case Key::Tab:
        return focusNext();
    }
}

void TextInput::replace(std::size_t position, std::size_t count, std::u32string_view characters) {
    // Compared before the text is altered. `position` must not lie past the end, or the string
    // throws; a `count` that reaches too far is cut, as for Delete at the end.
    const bool isChange = m_characters.compare(position, count, characters) != 0;
    m_characters.replace(position, count, characters);
    moveCaret(position + characters.size());
    if (isChange)
        changed.emit();
}

void TextInput::moveCaret(std::size_t position) {
    m_caret = std::min(position, m_characters.size());
    // A moved caret shows at once, whatever phase the blinking was in.
    m_caretBar.setVisible(m_focused);
    if (m_focused)
        m_blink.repeat(blinkPeriod, {this, &TextInput::blink});
    invalidate();
}

void TextInput::layout() {
    const Size size = layoutSize();
    if (m_background)
        m_background->setSize(size);
    m_window.setX(m_padding);
    const double room = size.width - 2 * m_padding;
    m_window.setClipRect(Rect(0, 0, room, size.height));

    // One dot for each character keeps the caret's index valid in the shown text.
    m_field.setText(encodeUtf8(m_password ? std::u32string(m_characters.size(), passwordDot) : m_characters));
    // The text shifts only as far as keeps the caret in view and leaves no room unused.
    const double caretX = m_field.textLayout().caretX(m_caret);
    const double reach = room - caretWidth;
    // Starts from the last shift, so the text moves only when it must. With a reach of 100, a text
    // 150 wide and the caret at its end, the shift is -50 and the caret stands at 100; with the
    // caret back at 0 it returns to 0.
    const double shift =
        std::max({std::min(m_field.x(), reach - caretX), -caretX, std::min(reach - m_field.width(), 0.0)});
    m_field.setPosition(std::min(shift, 0.0), (size.height - m_field.height()) / 2);

    m_caretBar.setColor(m_field.format().color);
    m_caretBar.setSize(caretWidth, m_field.height());
    m_caretBar.setPosition(m_field.x() + caretX, m_field.y());
}

} // namespace ruvid::engine
