/*
 * Drives two text inputs on one stage with simulated taps and keys, then checks their text, the
 * field drawn inside them and the focus. Typed text goes to the input that has the focus, so a
 * tap, a Tab or setFocus() comes before the typing that should count.
 */
#include "engine/controls/TextInput.hpp"

#include "engine/fixtures/StageTest.hpp"

namespace ruvid::test {
namespace {

class TextInputTest : public StageTest {
protected:
    TextInput& m_name = stage().add<TextInput>(Size(200, 40), TextFormat{.size = 20});
    TextInput& m_password = stage().addAt<TextInput>({0, 100}, Size(200, 40), TextFormat{.size = 20});
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
    type("ignored");
    tap(m_name);
    pressKey(Key::Backspace);
    type("mö中le");
    // Two steps left put the caret behind 中, so Backspace takes that whole character. The line
    // break is dropped and the dash kept, giving "mö-le", from which Delete at Home takes the m.
    pressKey(Key::Left);
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    type("\n-");
    pressKey(Key::Home);
    pressKey(Key::Delete);
    pressKey(Key::End);
    pressKey(Key::Delete);
    EXPECT_EQ(m_name.text(), "ö-le");

    tap({1, 20});
    // Four characters are already there, so a limit of 6 lets in "12" and drops the rest.
    m_name.setMaxChars(6);
    type("12345");
    EXPECT_EQ(m_name.text(), "12ö-le");
}

TEST_F(TextInputTest, APasswordShowsAsDotsAndALongTextKeepsItsCaretInView) {
    m_password.setDisplayAsPassword(true);
    m_password.setText("sécret");
    m_name.setText(std::string(60, 'm'));
    frames();
    EXPECT_EQ(get<TextField>({}, &m_password).text(), "••••••");
    EXPECT_NEAR(get<TextField>({}, &m_name).globalBounds().right(), 200, 3);

    m_name.setFocus();
    pressKey(Key::Home);
    EXPECT_EQ(get<TextField>({}, &m_name).x(), 0);
}

TEST_F(TextInputTest, TheFocusIsInOnePlaceAtMost) {
    int losses = 0;
    m_name.focusLost.connect([&] { ++losses; });
    tap(m_name);
    pressKey(Key::Tab);
    type("a");
    EXPECT_EQ(m_password.text(), "a");
    EXPECT_EQ(m_name.text(), "");

    tap(m_name);
    EXPECT_FALSE(m_password.hasFocus());
    tap({400, 800});
    EXPECT_EQ(losses, 2);

    m_name.setFocus();
    m_name.removeFromParent();
    EXPECT_EQ(losses, 3);
    type("b");
}

} // namespace
} // namespace ruvid::test
