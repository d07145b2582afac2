/*
 * Pins the binary form of a Table, then the layer that turns records into tables and back. toBytes
 * and hashtableFromBytes are checked against fixed bytes, by round trips and with cut or corrupted
 * input, which may end in a TableError but in no other failure. TQHashSerialization sits above
 * them: a record becomes a table by field name, the table becomes bytes, and FromHash fills a new
 * record from the decoded table.
 */
#include "engine/core/Random.h"
#include "framework/session/TQGameStartInfo.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using namespace std::string_literals;

class TableTest : public EngineTest {};

// kExampleBytes is the exact encoding of this table, so the two change together. The cut sizes in
// DataMayOnlyStopBetweenEntries and the bound of 35 in the corruption test depend on its layout
// and length too.
const Table kExample{{"ok", true}, {"n", 300}, {"s", "hi"s}, {"t", Table{{"x", 1.5f}}}};
const Bytes kExampleBytes{0x6F, 0x6B, 0x00, 0x00, 0x00, 0x01, 0x6E, 0x00, 0x01, 0x00, 0x2C, 0x01,
                          0x00, 0x00, 0x73, 0x00, 0x0A, 0x00, 0x68, 0x69, 0x00, 0x74, 0x00, 0x0B,
                          0x00, 0x78, 0x00, 0x04, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00};

TEST_F(TableTest, EncodesByteForByte) {
    EXPECT_EQ(toBytes(kExample), kExampleBytes);
    EXPECT_EQ(hashtableFromBytes(kExampleBytes), kExample);
    // An empty table still takes one byte, its end marker, whereas no bytes at all decode to no
    // table rather than to an empty one.
    EXPECT_EQ(toBytes({}), Bytes{0});
    EXPECT_EQ(hashtableFromBytes({}), std::nullopt);

    // In the identity rotation only w differs from zero, so the non-zero bytes at the end pin w as
    // the last component written.
    const Bytes wLast{'q', 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0};
    EXPECT_EQ(toBytes({{"q", kIdentity}}), wLast);
}

TEST_F(TableTest, EveryKindComesBackAsItselfButEnumerations) {
    // Some values are picked to expose a loss: -5,000,000,000 does not fit in 32 bits, and 0.1
    // would change if it passed through a float.
    Table table{{"Zoë", "né"s},
                {"char", u'ß'},
                {"long", std::int64_t{-5'000'000'000}},
                {"double", 0.1},
                {"v2", Vector2{1, 2}},
                {"v3", Vector3{1, 2, 3}},
                {"enum", EnumValue{4}},
                {"q", Quaternion{4, 1, 2, 3}}};
    const std::optional<Table> decoded = hashtableFromBytes(toBytes(table));
    // The enumeration travels as its bare number, so it comes back as a plain 4.
    table.Set("enum", 4);
    EXPECT_EQ(decoded, table);
}

TEST_F(TableTest, AnEntryThatCannotBeReadBackDoesNotTakeTheRestAlong) {
    // Keys and texts end at a zero byte, so an embedded zero would cut them short, and an empty
    // key looks like the end of the table. Null values and lists are lost as well. The survival of
    // the last entry shows that reading keeps its place.
    const Table table{{"", 1},    {"a\0b"s, 2}, {"text", "a\0b"s}, {"none", TableValue{}}, {"list", TableList{}},
                      {"last", 3}};
    EXPECT_EQ(hashtableFromBytes(toBytes(table)), (Table{{"last", 3}}));
    EXPECT_TRUE(WasLogged("Trying to serialize null value with key:none"));
}

TEST_F(TableTest, AnUnknownTagIsSkipped) {
    // The tag 12 has no payload here, so reading goes on at the key b. Its value byte of 7 still
    // counts as true.
    EXPECT_EQ(hashtableFromBytes(Bytes{'a', 0, 12, 0, 'b', 0, 0, 0, 7, 0}), (Table{{"b", true}}));
    EXPECT_TRUE(WasLogged("Invalid serialized type:tHashtableEnd"));
}

TEST_F(TableTest, DataMayOnlyStopBetweenEntries) {
    // At each of these sizes the next thing to read would be a key or an end marker, so nothing is
    // left half read. Size zero is not tried, since empty input is the nullopt case.
    const std::vector<std::size_t> betweenEntries{6, 14, 21, 25, 33, 34};
    for (std::size_t size = 1; size < kExampleBytes.size(); ++size) {
        const Bytes cut(kExampleBytes.begin(), kExampleBytes.begin() + size);
        if (std::ranges::count(betweenEntries, size))
            EXPECT_NO_THROW(hashtableFromBytes(cut)) << size;
        else
            EXPECT_THROW(hashtableFromBytes(cut), TableError) << size;
    }
}

TEST_F(TableTest, HostileBytesEndInAnErrorAtWorst) {
    // Each group of four bytes opens a table inside the one before, and none is closed. The
    // decoder has to refuse such depth before its nesting can exhaust the stack.
    Bytes bottomless;
    for (int depth = 0; depth < 100'000; ++depth)
        bottomless.insert(bottomless.end(), {'t', 0, 11, 0});
    EXPECT_THROW(hashtableFromBytes(bottomless), TableError);

    Log::SetConsoleLevel(LogLevel::Error);
    // The fixed seed repeats the same corruptions in each run. Any exception other than TableError
    // escapes the handler and fails the test, and the count shows that some rounds really were
    // refused.
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        Bytes bytes = kExampleBytes;
        for (int hit = 0; hit < 4; ++hit)
            bytes[random.Range(0, 35)] = static_cast<std::uint8_t>(random.Range(0, 16));
        try {
            hashtableFromBytes(bytes);
        } catch (const TableError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

enum class Stance { Regular, Goofy };
// The names follow the order of the enumerators, so 0 is Regular and 1 is Goofy. A new enumerator
// needs its name at the same position.
EnumNames DescribeEnum(Stance) {
    return NamesInOrder({"Regular", "Goofy"});
}

struct Loadout {
    static void Describe(TypeBuilder<Loadout>& type) {
        type.Field("outfit", &Loadout::outfit).Field("speed", &Loadout::speed).Field("stance", &Loadout::stance);
    }

    // A default other than zero lets a test tell an untouched field from a cleared one.
    int outfit = 7;
    float speed = 0.0f;
    Stance stance = Stance::Regular;
};

TEST_F(TableTest, RecordsTravelAsTablesOfTheirFields) {
    const TQGameStartInfo sent{.GameModePrefab = "Race", .GameOverScene = "results", .IsMultiplayer = true};
    const Table received = *hashtableFromBytes(toBytes(TQHashSerialization::ToHash(RecordOf(sent))));
    const auto start = TQHashSerialization::FromHash<TQGameStartInfo>(received);
    EXPECT_EQ(start.GameModePrefab, "Race");
    EXPECT_EQ(start.GameOverScene, "results");
    EXPECT_TRUE(start.IsMultiplayer);

    // The missing outfit keeps its default, the integer 2 is converted for the float field, 1
    // selects Goofy, and the key without a field is ignored.
    const auto loadout = TQHashSerialization::FromHash<Loadout>({{"speed", 2}, {"stance", 1}, {"stray", true}});
    EXPECT_EQ(loadout.outfit, 7);
    EXPECT_EQ(loadout.speed, 2.0f);
    EXPECT_EQ(loadout.stance, Stance::Goofy);
}

TEST_F(TableTest, AValueThatDoesNotFitItsFieldIsRefused) {
    // In turn: a table for a number, a value above the int maximum of 2,147,483,647, a NaN, a text
    // for a number, and a 2 where Stance only has 0 and 1.
    const TableEntry misfits[] = {
        {"outfit", Table{}}, {"outfit", 3e9}, {"outfit", std::nanf("")}, {"speed", "fast"s}, {"stance", 2}};
    for (const TableEntry& entry : misfits)
        EXPECT_THROW(TQHashSerialization::FromHash<Loadout>(Table{entry}), TableError) << entry.value.ToString();
}

} // namespace
