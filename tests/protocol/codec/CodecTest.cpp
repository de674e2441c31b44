/*
 * Pins the wire format of the record codec with literal bytes, then feeds it reordered, repeated,
 * malformed and randomly damaged input. Encoding follows the declaration order of fields, while
 * decoding takes them in whatever order they come and reports bad data as FormatError. Presence
 * matters throughout: a field set to zero is written, an unset one is not. The last tests cover
 * what is built on the records, namely their text form and the whole amount of a daily reward.
 */
#include "protocol/codec/Codec.hpp"

#include "framework/number/BigDecimal.hpp"
#include "protocol/Message.hpp"
#include "protocol/codec/TextForm.hpp"
#include "protocol/fixtures/Hex.hpp"
#include "protocol/tables/PsCfgMetadataLibrary.hpp"

#include <gmock/gmock.h>

#include <random>

namespace ruvid::protocol {
namespace {

using test::hex;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr auto google = PeSocialProvider::GOOGLE_IAB;

template <typename T>
void expectWire(const T& record, const std::string& bytes) {
    // Both checks use the text form, the second so that records need no equality operator.
    EXPECT_EQ(encode(record), hex(bytes)) << toString(record);
    EXPECT_EQ(toString(decode<T>(hex(bytes))), toString(record));
}

// Returns the top-level tags in wire order. Calling edit() marks a field as set even when its
// value stays at the default, so each one is written. Records with list fields do not fit here, as
// lists have no edit().
template <typename T>
std::vector<int> tagsWhenFull() {
    T record;
    forEachField(record, [](auto& field) { field.edit(); });
    const Bytes bytes = encode(record);
    std::vector<int> tags;
    for (WireReader reader(bytes); !reader.atEnd();) {
        const WireTag tag = reader.readTag();
        tags.push_back(static_cast<int>(tag.number));
        reader.skip(tag.type);
    }
    return tags;
}

TEST(Codec, WritesAndReadsEveryKindOfField) {
    expectWire(CsDailyBonusCollect{}, "");
    expectWire(CsDailyBonusCollect{.dayNumber = 0}, "08 00");
    // Negative numbers are widened to 64 bits first, so even a small one takes ten bytes.
    expectWire(CsDailyBonusCollect{.dayNumber = -1}, "08 FF FF FF FF FF FF FF FF FF 01");
    expectWire(PsUserInfo{.id = 1, .username = "abc"}, "08 01 12 03 61 62 63");
    expectWire(PsUserInfo{.id = INT64_MIN}, "08 80 80 80 80 80 80 80 80 80 01");
    // 0x21 is field 4 with wire type 1 (4 * 8 + 1), followed by the eight bytes of the double,
    // lowest first.
    expectWire(PsDailyBonusItemInfo{.propNumber = 2.5}, "21 00 00 00 00 00 00 04 40");
    // 8101 is 63 * 128 + 37. The low group goes first with its continuation bit, 37 + 128 = A5,
    // and then 63 = 3F.
    expectWire(CsPaymentCreateOrder{google, 8101}, "08 0B 10 A5 3F");
    expectWire(CsPaymentOrderSent{google, ""}, "08 0B 12 00");
    expectWire(CsPaymentVerifyReceipt{google, "p", {"a", "b"}}, "08 0B 12 01 70 1A 01 61 1A 01 62");
    expectWire(CsUserSignIn{.deviceInfo = PsDeviceInfo{}}, "1A 00");
    expectWire(ScHelloWorld{3, 2, "ok"}, "08 03 10 02 1A 02 6F 6B");
    // The second item has nothing set, yet it is written as 0A 00, so the list keeps its length.
    expectWire(ScDailyBonusInfo{{{.dayNumber = 1}, {}}, 2, 1}, "0A 02 10 01 0A 00 10 02 18 01");
    // Tag 6 (30) comes before 4 (20) and 5 (28), and the zeros are written because they are set.
    expectWire(PsDirectorInfo{1, 2, 3, 0, 0, 0}, "08 01 10 02 18 03 30 00 20 00 28 00");
}

TEST(Codec, WritesFieldsInTheOrderOfDeclaration) {
    EXPECT_THAT(tagsWhenFull<PsCfgMineShaft>(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 9, 10));
    EXPECT_THAT(tagsWhenFull<PsCfgProp>(), ElementsAre(1, 2, 3, 4, 5, 7, 8, 6, 9, 10, 11));
    EXPECT_THAT(tagsWhenFull<PsCfgPropPack>(),
                ElementsAre(1, 2, 20, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 15, 16, 17));
}

TEST(Codec, TakesFieldsInAnyOrderAndSkipsUnknownOnes) {
    // The unknown fields 3 to 6 cover wire types 0, 1, 2 and 5. The 08 inside field 5 would look
    // like the tag of the id if skipping ignored the length.
    const auto user = decode<PsUserInfo>(
        hex("12 03 61 62 63  18 07  21 00 00 00 00 00 00 00 00  2A 01 08  35 00 00 00 00  08 05"));
    EXPECT_EQ(user.id(), 5);
    EXPECT_EQ(user.username(), "abc");

    // The two mines are split by other fields and still end up in one list, in the order they
    // arrive.
    const auto library = decode<PsCfgMetadataLibrary>(hex("22 02 08 65  4A 00  12 00  22 02 08 66"));
    ASSERT_EQ(library.mineList.size(), 2);
    EXPECT_EQ(library.mineList[1].id(), 102);
    EXPECT_EQ(library.envPairList.size(), 1);
}

TEST(Codec, ASecondReadOverwritesFieldsAndExtendsLists) {
    ScDailyBonusInfo bonus{.itemList = {{.dayNumber = 1}}, .dayNumber = 1, .statusCode = 1};
    // Values present before the read do not count as repeats: dayNumber goes from 1 to 2, the
    // empty item is appended, and statusCode keeps its 1. Writing then appends after the two bytes
    // already in the output.
    readExternal(bonus, hex("10 02 0A 00"));

    Bytes output = hex("28 51");
    writeExternal(bonus, output);
    EXPECT_EQ(output, hex("28 51  0A 02 10 01 0A 00 10 02 18 01"));
}

TEST(Codec, TellsAnUnsetFieldFromAnEmptyOne) {
    const auto band = decode<PsCfgWorkplaceBoost>({});
    EXPECT_FALSE(band.id.has());
    EXPECT_TRUE(std::isnan(band.walkingSpeed()));
    EXPECT_EQ(toDecimal(band.bonusPropNumber).toString(), "0");
    // An absent number counts as zero, but one that is present with no characters is an error.
    EXPECT_ANY_THROW((void)toDecimal(decode<PsCfgWorkplaceBoost>(hex("2A 00")).bonusPropNumber));

    // A slot is listed only if its id is set: item 1 has just a number and is left out, while item
    // 2 has no number and gets 0.
    const auto slots =
        PsCfgPropPack{.item1Number = 4, .item2Id = 1101, .item7Id = 3000, .item7Number = 9}.slots();
    EXPECT_THAT(slots, ElementsAre(testing::FieldsAre(1101, 0), testing::FieldsAre(3000, 9)));
}

TEST(Codec, RefusesASingularFieldThatComesTwice) {
    EXPECT_THAT([] { (void)decode<ScDailyBonusInfo>(hex("10 02 10 03")); },
                ThrowsMessage<FormatError>(
                    StrEq("Bad data format: ScDailyBonusInfo.dayNumber cannot be set twice.")));
    // The outer 22 04 opens a mine whose own field 4 comes twice, so the message names the inner
    // record.
    EXPECT_THAT([] { (void)decode<PsCfgMetadataLibrary>(hex("22 04 22 00 22 00")); },
                ThrowsMessage<FormatError>(StrEq("Bad data format: PsCfgMine.name cannot be set twice.")));
}

TEST(Codec, RefusesMalformedBytes) {
    // Tag 58 is field 11, which the record does not know, so skipped values are checked as well. A
    // tenth varint byte has room for bit 63 alone, hence the refusal of 03. A length of 2^32 + 2
    // cut to 32 bits would be 2 and would match the two bytes that follow.
    const std::pair<const char*, const char*> cases[] = {
        {"no value", "10"},
        {"cut varint", "10 80"},
        {"eleven bytes", "58 80 80 80 80 80 80 80 80 80 80 00"},
        {"a 65th bit", "58 FF FF FF FF FF FF FF FF FF 03"},
        {"2^31 in 32 bits", "10 80 80 80 80 08"},
        {"2^32 in 32 bits", "10 80 80 80 80 10"},
        {"length past the end", "0A 03 10 01"},
        {"length of 2^32 + 2", "0A 82 80 80 80 10 10 01"},
        {"value past the end of its record", "0A 01 10 01"},
        {"cut double", "0A 03 21 00 00"},
        {"group", "5B"},
        {"wire type 7", "5F"},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW((void)decode<ScDailyBonusInfo>(hex(bytes)), FormatError) << name;
}

TEST(Codec, EmptyRecordsClaimNoMoreMemoryThanTheirBytesAllow) {
    // An empty mine is two bytes on the wire, and hundreds in memory.
    const struct {
        std::size_t continents;
        std::size_t minesEach;
        bool accepted;
    } cases[] = {{1, 10, true}, {1, 1000, false}, {400, 4, false}};
    // The third case has just four mines to a continent but 1600 in all, so the limit must add up
    // nested lists instead of judging each by itself.
    for (const auto& [continents, minesEach, accepted] : cases) {
        const PsArchivedInfo archive{
            .continents =
                std::vector(continents, PsContinentInfo{.mines = std::vector<PsMineInfo>(minesEach)})};
        const Bytes bytes = encode(archive);
        if (accepted)
            EXPECT_EQ(decode<PsArchivedInfo>(bytes).continents.at(0).mines.size(), minesEach);
        else
            EXPECT_THAT([&] { (void)decode<PsArchivedInfo>(bytes); },
                        ThrowsMessage<FormatError>(StrEq(
                            fmt::format("Bad data format: {} bytes hold too many records.", bytes.size()))))
                << continents << " x " << minesEach;
    }
}

TEST(Codec, SurvivesAnyDamageToAnArchive) {
    PsMineInfo mine{.templateId = 101, .idleCashIps = "1.5E+40", .boosts = {{.factor = 2.0}}};
    mine.shaftSet.edit().allDirectorSet.edit().allDirectors = {{.id = 1}, {.id = 2}};
    const Bytes whole = encode(PsArchivedInfo{.continents = {{.mines = {mine, mine}}}});

    // The fixed seed repeats the same damage on every run.
    std::mt19937 random(7);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        // Drops up to three bytes from the end, then overwrites one of those left.
        Bytes damaged(whole.begin(), whole.end() - random() % 4);
        damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        try {
            // Damaged input may hold unknown or reordered fields, so its first encoding can differ
            // from it. From then on, decoding and encoding must change nothing. An exception of
            // another type than FormatError escapes and fails the test.
            const Bytes once = encode(decode<PsArchivedInfo>(damaged));
            EXPECT_EQ(encode(decode<PsArchivedInfo>(once)), once);
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Both ways out are taken: some damage is refused, and some is read as another archive.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 5000);
}

TEST(TextForm, ShowsWhatIsSetAndMasksSecrets) {
    EXPECT_EQ(describe(CsUserSignIn{"me", "hunter2"}),
              "game.net.protobuf.message.user::CsUserSignIn(username=me;password=***;)");
    EXPECT_EQ(describe(CsUserSocialConnect{PsUserSocialConnData{.accessToken = "t", .secret = "s"}}),
              "game.net.protobuf.message.user::CsUserSocialConnect(connDataInfo="
              "game.net.protobuf.message.user::PsUserSocialConnData(accessToken=***;secret=***;);)");
    EXPECT_THAT(describe(CsPaymentVerifyReceipt{.receiptInfo = {"data", "signature"}}),
                testing::EndsWith("(receiptInfo=***;)"));
    // The second argument puts each field on its own line.
    EXPECT_THAT(toString(PsBoostInfo{1, 100000.0}, true),
                testing::EndsWith("(\ntemplateId=1;\nfactor=100000;\n)"));
}

TEST(DailyReward, IsAWholeAmountWhateverTheServerSends) {
    EXPECT_EQ(PsDailyBonusItemInfo{}.amount(), 0);
    EXPECT_EQ(PsDailyBonusItemInfo{.propNumber = 2.9}.amount(), 2);
    // The fraction is cut before the range counts: -2147483648.5 becomes INT32_MIN and fits, while
    // 2147483648.0 is one too many and gives 0.
    EXPECT_EQ(PsDailyBonusItemInfo{.propNumber = -2147483648.5}.amount(), INT32_MIN);
    for (const double beyond : {1e12, 2147483648.0, HUGE_VAL, -HUGE_VAL})
        EXPECT_EQ(PsDailyBonusItemInfo{.propNumber = beyond}.amount(), 0) << beyond;
}

} // namespace
} // namespace ruvid::protocol
