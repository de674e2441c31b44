/*
 * Packs small table libraries the way the game's file is packed, loads them and checks the lookups
 * on top. load() encodes and compresses the rows, MetadataManager unpacks and keeps them, and
 * RuvidMetadataManager answers from them. The cases sit at the edges: an early lookup, damaged
 * bytes, levels between bands and repeated keys.
 */
#include "config/tables/MetadataManager.hpp"
#include "config/tables/RuvidMetadataManager.hpp"
#include "platform/data/Zlib.hpp"
#include "platform/fixtures/LoopTest.hpp"
#include "protocol/codec/Codec.hpp"
#include "protocol/fixtures/Hex.hpp"

namespace ruvid::config {
namespace {

using protocol::PsCfgMetadataLibrary;

class TablesTest : public test::LoopTest {
protected:
    void load(const PsCfgMetadataLibrary& library) { tables.load(platform::zlibCompress(encode(library))); }

    MetadataManager& tables = MetadataManager::instance();
    RuvidMetadataManager& lookups = RuvidMetadataManager::instance();
};

TEST_F(TablesTest, ALookupBeforeTheLoadDoesNotSpoilThoseAfterIt) {
    // Asked before the load on purpose: a lookup that kept its index of the empty tables would go
    // on finding nothing.
    EXPECT_EQ(lookups.getMineItem(101), nullptr);
    load({.mineList = {{.id = 101, .name = "Coal"}}});
    ASSERT_NE(lookups.getMineItem(101), nullptr);
    EXPECT_EQ(lookups.getMineItem(101)->name(), "Coal");
}

TEST_F(TablesTest, ADamagedFileInstallsNothing) {
    // Rows of two bytes each, which would take a hundred times that in memory.
    Bytes emptyShafts;
    // 32 << 10 is 32768 rows, so 65536 bytes before compression.
    for (int row = 0; row < 32 << 10; ++row)
        emptyShafts.insert(emptyShafts.end(), {0x32, 0x00});

    const Bytes damaged[] = {
        toBytes("not zlib"),
        platform::zlibCompress(test::hex("22 02 08 65  22 05 08")),
        platform::zlibCompress(Bytes(16 << 20)),
        platform::zlibCompress(emptyShafts),
    };
    // The tables must still be empty after each failure, so the next file meets the same state as
    // the first.
    for (const Bytes& file : damaged) {
        EXPECT_THROW(tables.load(file), protocol::FormatError);
        EXPECT_FALSE(tables.isLoaded());
        EXPECT_TRUE(tables.metadata().mineList.empty());
    }
}

TEST_F(TablesTest, BandsTileTheLevelsOfTheirKind) {
    using enum WorkerType;
    // The columns are an id, a type and the level at which the band begins. A band ends just below
    // the next one of its type, so level 24 is in band 1 and level 25 in band 2. The maximum is
    // the next band's first level, or in the last band its own: 25 for level 24, 50 for level
    // 10000.
    load({.workplaceBoostList = {{1, RUVID, 1}, {2, RUVID, 25}, {3, RUVID, 50}, {4, HAULER, 1}}});

    const struct {
        WorkerType type;
        int level, band, maxLevel;
    } cases[] = {
        {RUVID, 0, 0, 0},   {RUVID, 1, 1, 25},     {RUVID, 24, 1, 25},   {RUVID, 25, 2, 50},
        {RUVID, 50, 3, 50}, {RUVID, 10000, 3, 50}, {HAULER, 2400, 4, 1}, {ELEVATORER, 1, 0, 0},
    };
    for (const auto& [type, level, band, maxLevel] : cases) {
        EXPECT_EQ(lookups.getMaxLevel(type, level), maxLevel) << level;
        const auto* row = lookups.getWorkerData(type, level);
        EXPECT_EQ(row ? row->id() : 0, band) << level;
    }
}

TEST_F(TablesTest, RepeatedKeysKeepTheirRules) {
    // The pairs 1, 12 and 11, 2 would both read 112 if their digits were simply joined, so the
    // keys must keep them apart.
    load({
        .mineShaftList = {{1, 1, 12}, {2, 11, 2}, {3, 1, 12}},
        .directorList = {{.id = 9, .directorType = WorkerType::HAULER},
                         {.id = 4, .directorType = WorkerType::HAULER}},
        .socialPaymentProductList = {{.productId = 7},
                                     {.productId = 1, .providerProductId = "a"},
                                     {.productId = 2, .providerProductId = "a"}},
    });
    // Shafts 1 and 3 share a key, and the later row wins.
    EXPECT_EQ(lookups.getMineShaft(1, 12)->id(), 3);
    EXPECT_EQ(lookups.getMineShaft(11, 2)->id(), 2);

    const auto haulers = lookups.getManagerList(WorkerType::HAULER);
    ASSERT_EQ(haulers.size(), 2);
    // The list keeps the order of the file, not that of the ids.
    EXPECT_EQ(haulers[0]->id(), 9);
    EXPECT_TRUE(lookups.getManagerList(WorkerType::RUVID).empty());

    // Here the first of two equal provider ids wins, unlike with the shafts.
    EXPECT_EQ(lookups.getSocialPaymentGiftId("a"), 1);
    EXPECT_EQ(lookups.getSocialPaymentGiftId(""), 0);
}

} // namespace
} // namespace ruvid::config
