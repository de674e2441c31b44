/*
 * Checks the chat's black list, the recall of sent lines, the masked words and the markup built
 * for a line. The black list must outlive a restart of the process. Lines made by the fixture
 * share one sender UUID, so senders differ by name alone.
 */
#include "ui/chat/ChatModelLocator.hpp"
#include "ui/chat/ChatUtils.hpp"
#include "ui/fixtures/ResourceTest.hpp"
#include "ui/texts/LocaleManager.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using namespace testing;
using namespace ui;
using namespace ui::ChatConsts;

class ChatTest : public ResourceTest {
protected:
    static ChatModelLocator& chat() { return ChatModelLocator::instance(); }

    static ChatLine from(const std::string& name, Scope scope, const std::string& content = "hi") {
        return {.content = content, .fromRoleName = name, .fromRoleUUID = {.low = 7}, .scope = scope};
    }
};

TEST_F(ChatTest, TheBlackListIsStoredAndRefusesOnlyPersonalLines) {
    chat().addChatMessage(from("Bob", CHAT_SCOPE_PRIVATE));
    chat().addChatMessage(from("Ann", CHAT_SCOPE_PRIVATE));
    chat().addBlackList({"Bob", "", "player", "Bob", "Eve"});
    chat().initedHandler();
    EXPECT_THAT(chat().chatList(), SizeIs(4));
    EXPECT_THAT(*chat().chatPlayerList, ElementsAre("Bob", "Ann"));
    frames();

    restartProcess();
    // The empty name, "player" and the second Bob were not taken over.
    EXPECT_THAT(*chat().blackList, ElementsAre("Bob", "Eve"));
    // Bob is on the black list: his line in this scope is refused, while those in the world scope
    // pass.
    EXPECT_FALSE(chat().addChatMessage(from("Bob", CHAT_SCOPE_COUNTRY)));
    for (int count = 0; count < 15; ++count)
        EXPECT_TRUE(chat().addChatMessage(from("Bob", CHAT_SCOPE_WORLD)));
    EXPECT_THAT(chat().chatList(), AllOf(SizeIs(15), Each(Field(&ChatLine::fromRoleName, "Bob"))));
}

TEST_F(ChatTest, SentLinesAreRecalledBackwardsAndWrapAround) {
    EXPECT_EQ(chat().getChatSendMessage(-1), "");
    for (const char* line : {"a", "b", "c"})
        chat().addChatSendMessage(line);
    std::string recalled;
    // Index 0 is the newest line. The five steps yield only four letters, so one of them recalls
    // an empty text.
    for (int index = 0; index >= -4; --index)
        recalled += chat().getChatSendMessage(index);
    EXPECT_EQ(recalled, "cbac");
}

TEST_F(ChatTest, AnEmptyMaskedWordMasksNothing) {
    // Splitting at the colons also gives empty words. Every text contains an empty word, so
    // keeping one would mask even "hello".
    const auto texts = parseXml(asBytes(R"(<lang><Chat><maskValue text="scam::öl:"/></Chat></lang>)"));
    LocaleManager::setLang(texts->document_element());
    EXPECT_FALSE(chat().checkInvalid("hello"));
    EXPECT_TRUE(chat().checkInvalid("a ScAm!"));
    EXPECT_TRUE(chat().checkInvalid("ÖL"));
}

TEST_F(ChatTest, PlayersCannotWriteMarkup) {
    // The name is encoded for the link and escaped for display, and a place such as {0} in the
    // content is not filled.
    EXPECT_EQ(ChatUtils::formatMessage(from("<i>&", CHAT_SCOPE_PRIVATE, "<b>{0}")),
              R"(<font color="#00ff00">[Private] <a href="event:privatechat%7C%3Ci%3E&amp;">)"
              R"(<u>&lt;i&gt;&amp;</u></a> to You: &lt;b&gt;{0}</font>)");
    for (const Scope scope : {CHAT_SCOPE_COUNTRY, CHAT_SCOPE_WORLD, CHAT_SCOPE_SYSTEM})
        EXPECT_THAT(*ChatUtils::formatMessage(from("<b>", scope, "<b>")), Not(HasSubstr("<b>")));
    EXPECT_EQ(ChatUtils::formatMessage(from("Bob", Scope{3})), std::nullopt);
}

} // namespace
} // namespace ruvid::test
