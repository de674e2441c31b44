/*
 * Covers the file helpers, the loaders that answer through callbacks, and the conversion of XML
 * into objects. Files are made in a scratch folder, and loads are checked in two stages: no answer
 * at first, then one after transfers and loop time have passed. BusyDecoders holds decoding back,
 * to show that the loop goes on without it.
 */
#include "ui/files/FileUtil.hpp"

#include "framework/fixtures/LogRecorder.hpp"
#include "platform/fixtures/BusyDecoders.hpp"
#include "platform/fixtures/DeviceTest.hpp"
#include "platform/fixtures/Pictures.hpp"
#include "platform/graphics/Bitmap.hpp"
#include "ui/files/LoaderUtil.hpp"
#include "ui/files/XML2Object.hpp"

#include <pugixml.hpp>

namespace ruvid::test {
namespace {

using namespace testing;
using FileUtilTest = DeviceTest;

TEST_F(FileUtilTest, NothingIsLostThatWasNotAskedFor) {
    const auto file = FileUtil::writeFile(scratch() / "folder/file", "kept");
    // A copy whose source is missing must leave the existing target untouched.
    EXPECT_FALSE(FileUtil::copyFile(scratch() / "missing", file));
    // With false, a folder that still has content is refused; the default below deletes it
    // together with its file.
    EXPECT_FALSE(FileUtil::deleteFile(scratch() / "folder", false));
    EXPECT_EQ(contentOf(file), "kept");

    EXPECT_TRUE(FileUtil::deleteFile(scratch() / "folder"));
    EXPECT_FALSE(FileUtil::deleteFile(scratch() / "folder"));
}

TEST_F(FileUtilTest, AScanHeedsItsFilters) {
    for (const char* name : {"a.png", "b.txt", "c", "en/d.jpg", "zh/e.png", "my.svn2/f.png", "other/g.png"})
        writeScratch(name, "");
    // Of the listed languages just en is wanted, so zh is left out, while other is no language and
    // stays. The extensions drop b.txt and c, and my.svn2 is passed over although no argument
    // names it.
    EXPECT_THAT(FileUtil::scanDictionary(scratch(), {"png,jpg", {"en", "zh"}, "en"}),
                ElementsAre(scratch() / "a.png", scratch() / "en/d.jpg", scratch() / "other/g.png"));
    EXPECT_THAT(FileUtil::scanDictionary(scratch() / "missing"), IsEmpty());
}

TEST_F(FileUtilTest, AFailedLoadIsLoggedAndAnswersWithNone) {
    LogRecorder log;
    int nones = 0;
    // Generic because the loaders answer with different types; each tests false when it holds no
    // result.
    const auto count = [&](const auto& result) { nones += !result; };
    LoaderUtil::loadBinary("missing", 100, count);
    LoaderUtil::loadXml(writeScratch("open.xml", "<a>"), 100, count);
    // Five bytes with the trailing space, one more than the limit of 4 passed below.
    const std::string tooLong = writeScratch("long.xml", "<a/> ");
    LoaderUtil::loadXml(tooLong, 4, count);
    LoaderUtil::loadContent(toBytes("no picture"), count);
    LoaderUtil::loadContent(pngCutShort(1441, 3200, 1), count);
    // Even a failure that could be known at once is not answered from within the call.
    EXPECT_EQ(nones, 0);
    waitForTransfers();
    waitUntil([&] {
        advance(1ms);
        return nones == 5;
    });
    EXPECT_THAT(log.lines(), AllOf(SizeIs(5), Contains(HasSubstr("larger than a phone's screen")),
                                   Contains(EndsWith("[LoaderUtil]loadBinary地址错误:missing")),
                                   Contains(EndsWith("[LoaderUtil]Longer than 4 bytes: " + tooLong))));
}

TEST_F(FileUtilTest, APictureIsDecodedBesideTheLoopWhichAnswersOnceItIsDone) {
    const Bitmap sent(40, 30, Pixel::of(0x336699));
    std::vector<std::shared_ptr<Bitmap>> answers;
    // Optional, so that the decoders can be freed in the middle of the test.
    auto busy = std::make_optional<BusyDecoders>();
    LoaderUtil::loadContent(writeScratch("sent.png", asText(sent.encodePng())),
                            [&](std::shared_ptr<Bitmap> picture) { answers.push_back(std::move(picture)); });
    waitForTransfers();
    advance(1s);
    // The file has been read and a second has passed, but decoding cannot finish while the
    // decoders are busy, and the loop neither waits nor answers early.
    EXPECT_THAT(answers, IsEmpty());

    busy.reset();
    waitUntil([&] {
        advance(1ms);
        return !answers.empty();
    });
    ASSERT_THAT(answers, ElementsAre(NotNull()));
    EXPECT_EQ(answers[0]->size(), sent.size());
    EXPECT_EQ(answers[0]->pixel(39, 29), Pixel::of(0x336699));
}

TEST(XML2ObjectTest, RepeatedElementsBecomeAListButASingleOneDoesNot) {
    const auto xml = ui::parseXml(asBytes(R"(<fields><field id="1"/><field id="2" value="a">b</field><field/>
        <x:one>text</x:one></fields>)"));
    const auto rows = XML2Object::getListObject(*xml, "fields", "field").value();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].text("id"), "1");
    // The first field has attributes but no text, and still gets a value entry.
    EXPECT_NE(rows[0].find("value"), nullptr);
    // The element's text replaces an attribute that is itself called value.
    EXPECT_EQ(rows[1].text("value"), "b");
    EXPECT_EQ(std::get<std::string>(rows[2].content), "");

    EXPECT_FALSE(XML2Object::getListObject(*xml, "fields", "x:one"));
    EXPECT_FALSE(XML2Object::getListObject(*xml, "other", "field"));
    // The prefix is dropped, so x:one is found as one.
    EXPECT_EQ(XML2Object::to(*xml, true)->find("fields")->find("one")->text("value"), "text");
}

TEST(XML2ObjectTest, ABottomlessDocumentDoesNotExhaustTheStack) {
    pugi::xml_document document;
    pugi::xml_node node = document;
    for (int depth = 0; depth < 200'000; ++depth)
        node = node.append_child("a");
    // Neither the conversion nor the destruction of its result may use a stack frame for each of
    // the 200,000 levels.
    EXPECT_TRUE(XML2Object::to(document));
}

} // namespace
} // namespace ruvid::test
