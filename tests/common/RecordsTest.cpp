/*
 * Writes and reads records as XML and JSON, and checks what is kept, skipped, refused or rescued.
 * The records are structs that list their fields in Describe and hand themselves to the reader
 * through Record, so a read fills the object itself. FromXML and FromJson give a whole record or
 * nothing and log why, while ReadWhatItCan keeps all it can and returns a list of the places that
 * were set aside or mended. The large tables below pin down which of these happens to which slip.
 */
#include <chrono>

#include "common/TQSerializable.h"
#include "common/TQSerializableJson.h"
#include "common/TQXMLSerialization.h"
#include "common/formats/TQSerializableQuaternion.h"
#include "support/EngineTest.h"

namespace {

using namespace TQPlugin;
using testing::ElementsAre;
using testing::HasSubstr;
using TQ_GameplayFramework::Support::TQXMLSerialization;

using Records = EngineTest;

enum class eWax { cold, warm };
EnumNames DescribeEnum(eWax) {
    return NamesInOrder({"cold", "warm"});
}

// The same fields for both forms, chosen by the base class. Each variant needs a type name of its
// own, and the last part of the XML one's is the name of the root element, <Kit>.
template <class Base>
struct Kit : Base {
    static void Describe(TypeBuilder<Kit>& type) {
        type.Name(std::is_same_v<Base, TQSerializable> ? "Test.Kit" : "Test.JsonKit");
        type.Field("owner", &Kit::owner).Field("note", &Kit::note).Field("wax", &Kit::wax);
        type.Field("length", &Kit::length).Field("points", &Kit::points).Field("stickers", &Kit::stickers);
    }
    RecordRef Record() const override { return RecordOf(*this); }

    // The defaults matter to the tests: a field that still holds one was not read. They should
    // differ from the values that the documents give.
    std::string owner = "nobody";
    // Without a value no element is written, whereas <note/> reads as an empty text.
    std::optional<std::string> note;
    eWax wax = eWax::cold;
    float length = 1.5f;
    std::int64_t points = 0;
    std::vector<std::string> stickers;
};
using XmlKit = Kit<TQSerializable>;
using JsonKit = Kit<TQSerializableJson>;

TEST_F(Records, XmlKeepsEveryValueExactly) {
    XmlKit kit;
    // Holds what XML would otherwise change: markup characters, letters outside ASCII, and a
    // carriage return, which a parser turns into a plain line feed unless it is written as a
    // reference.
    kit.owner = "<Zoë> & \"co\"\r\n";
    kit.wax = eWax::warm;
    kit.length = 0.1f;
    // More than 32 bits can hold.
    kit.points = 99'999'999'999;
    // A lone space and an empty text must come back as entries of their own.
    kit.stickers = {" ", "", "yeti"};

    const std::string xml = kit.ToXML();
    for (const char* piece : {"<Kit>", "<wax>warm</wax>", "<length>0.1</length>", "<string>yeti</string>"})
        EXPECT_THAT(xml, HasSubstr(piece));
    EXPECT_THAT(xml, testing::Not(HasSubstr("note")));

    const XmlKit read = TQSerializable::FromXML<XmlKit>(xml).value();
    EXPECT_EQ(std::tie(read.owner, read.note, read.wax, read.length, read.points, read.stickers),
              std::tie(kit.owner, kit.note, kit.wax, kit.length, kit.points, kit.stickers));
}

TEST_F(Records, BothFormsSkipWhatIsUnknownAndLeaveWhatIsMissing) {
    // The unknown <bell/> is passed over, the owner keeps its default, and the empty note is a
    // value.
    const XmlKit xml = TQSerializable::FromXML<XmlKit>("<Kit><points>3</points><bell/><note/></Kit>").value();
    EXPECT_EQ(std::tuple(xml.owner, xml.note, xml.points), std::tuple("nobody", "", 3));

    const JsonKit json = TQSerializableJson::FromJson<JsonKit>(R"({"points": 3, "bell": true})").value();
    EXPECT_EQ(std::tuple(json.owner, json.points), std::tuple("nobody", 3));
}

TEST_F(Records, FailuresAreLoggedAndGiveNothing) {
    // In turn: no text, a text cut short, another root, a number with a letter after it, and an
    // enum given as a number instead of a name. The log ends with the document itself, so that it
    // can be looked at.
    for (const std::string xml :
         {"", "<Kit><points>3", "<Other/>", "<Kit><points>3x</points></Kit>", "<Kit><wax>7</wax></Kit>"}) {
        EXPECT_FALSE(TQSerializable::FromXML<XmlKit>(xml)) << xml;
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::EndsWith("\nXML:" + xml)));
    }

    XmlKit unnameable;
    // No name belongs to 7, so the record cannot be written. The result is empty, with no
    // half-written document, and the log names the field.
    unnameable.wax = static_cast<eWax>(7);
    EXPECT_EQ(unnameable.ToXML(), "");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Message: wax")));

    // With true as the second argument the failure is not logged. The later call without it makes
    // six entries for one failure.
    EXPECT_FALSE(TQSerializableJson::FromJson<JsonKit>("[1]", true));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(TQSerializableJson::FromJson<JsonKit>(R"({"points": "many"})"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(6));
}

/// As the career's reader reads an escape that is no character: the text is read with U+FFFD in its place, and that is
/// told as mended. A number that holds one is no number, and costs only itself.
TEST_F(Records, AReferenceToACharacterThatNoTextHoldsReadsAsAReplacementAndIsTold) {
    // 0 and the surrogate D800 are no characters in XML, and 1114112 is 0x110000, one past the
    // last code point. References that are not well formed, such as &#; or &nbsp without its
    // semicolon, stay as typed and are not told. Within CDATA nothing is a reference, so the text
    // there stays as it is.
    const struct {
        const char* stored;
        const char* read;
        bool isMended;
    } cases[] = {{"SNOW&#0;FOX", "SNOW\uFFFDFOX", true},
                 {"&#x0000;", "\uFFFD", true},
                 {"&#xD800;", "\uFFFD", true},
                 {"&#1114112;", "\uFFFD", true},
                 {"A&#66;&#x43;&lt;&amp;&quot;&apos;&gt;", "ABC<&\"'>", false},
                 {"R&D; & &nbsp &#; &#x;", "R&D; & &nbsp &#; &#x;", false},
                 {"&#99999999999;", "\uFFFD", true},
                 {"&#x110000;", "\uFFFD", true},
                 {"<![CDATA[SNOW&#0;FOX]]>", "SNOW&#0;FOX", false},
                 {"SNOW<![CDATA[&#0;]]>F&#79;X", "SNOW&#0;FOX", false},
                 {"<![CDATA[SNOW]]>&#0;", "SNOW\uFFFD", true}};
    // Counts the cases that failed and compares once at the end: wrong is for values misread,
    // untold for reports that do not fit.
    std::size_t wrong = 0, untold = 0;
    for (const auto& [stored, read, isMended] : cases) {
        XmlKit kit;
        const std::string xml = fmt::format("<Kit><owner>{}</owner><points>3</points></Kit>", stored);
        const auto told = TQXMLSerialization::ReadWhatItCan(kit.Record(), xml);
        wrong += kit.owner != read || kit.points != 3;
        // A mended text must give exactly one report, marked as mended and placed at "owner". The
        // others must give none.
        untold += told.size() != (isMended ? 1u : 0u) || (isMended && (!told[0].isMended || told[0].place != "owner"));
    }
    XmlKit number;
    const auto told =
        TQXMLSerialization::ReadWhatItCan(number.Record(), "<Kit><owner>A</owner><points>3&#0;</points></Kit>");
    // The number is set aside and not mended. Reading it as 3 would make up a value, so points
    // keeps its default of 0, and the owner beside it is still read.
    wrong += number.owner != "A" || number.points != 0;
    untold += told.size() != 1 || told[0].isMended || told[0].place != "points";
    EXPECT_EQ(std::tuple(wrong, untold), std::tuple(0u, 0u));

    // Nor is a text that holds one written cut.
    XmlKit kit;
    // The length is given because a plain literal would end at the zero: four letters, the zero
    // and three letters make 8.
    kit.owner = std::string("SNOW\0FOX", 8);
    EXPECT_EQ(kit.ToXML(), "");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("character 0")));
}

TEST_F(Records, ASlipInAHandEditedDocumentCostsOnlyTheElementItTouches) {
    // The owner shows whether its own text was read, and points must come out as 3 in every case.
    // A slip in one element must therefore leave its neighbours alone, and of a field given twice
    // the later one counts.
    const struct {
        std::string xml;
        const char* owner;
        // The places of what was lost, in the order they are reported.
        std::vector<std::string> setAside;
        // The places of what was read in spite of a slip. The empty place stands for the
        // document's root: one misnamed, never closed or not there at all.
        std::vector<std::string> mended;
    } cases[] = {
        {"\xEF\xBB\xBF<Kit><owner>SNOW</owner><points>3</points></Kit>", "SNOW", {}, {}},
        {"<Kit><owner>SNOW<FOX</owner><points>3</points></Kit>", "nobody", {"owner"}, {}},
        {"<Kit><owner>SNOW<points>3</points></Kit>", "nobody", {"owner"}, {}},
        {"<Kti><owner>SNOW</owner><points>3</points></Kti>", "SNOW", {}, {""}},
        {"<Kit><points>1</points><owner>SNOW</owner><points>3</points></Kit>", "SNOW", {}, {"points"}},
        {"<Kit><owner>SNOW</owner><points>3</points>", "SNOW", {}, {""}},
        {"<Kit><owner>SNOW</owner><points>3</points><length>0.1</lenght></Kit>", "SNOW", {"length"}, {}},
        // What a comment or a CDATA section holds is no element, also where the document holds a slip.
        {"<Kit><owner>SNOW</owner><points>3</points><!-- <points>9</points> --><note>a<b</note></Kit>",
         "SNOW",
         {"note"},
         {}},
        {"<Kit><owner><![CDATA[SNOW</owner>]]></owner><points>3</points><note>a<b</note></Kit>",
         "SNOW</owner>",
         {"note"},
         {}},
        // What stands beside the root is more of it, as one who adds a line at the end means; text there is told.
        {"<Kit><owner>SNOW</owner></Kit>\n<points>3</points>", "SNOW", {}, {}},
        {"<Kit><owner>SNOW</owner><points>1</points></Kit><Kit><points>3</points></Kit>", "SNOW", {}, {"points"}},
        {"<Kit><owner>SNOW</owner><points>3</points></Kit> FOX <!-- kept -->", "SNOW", {"FOX"}, {}},
        {"<Kit><owner>SN<W</owner></Kit><points>3</points>", "nobody", {"owner"}, {}},
        {"<Kit><owner>SN<W</owner><points>1</points></Kit><Kit><points>3</points></Kit>",
         "nobody",
         {"owner"},
         {"points"}},
        {"<points>3</points><Kit><owner>SNOW</owner></Kit>", "SNOW", {}, {}},
        {"FOX <Kit><owner>SNOW</owner><points>3</points></Kit>", "SNOW", {"FOX"}, {}},
        // Beside the root as in it, of a field given twice the later in the document is read, and a slip inside the
        // root costs only its element.
        {"<points>1</points><Kit><owner>SNOW</owner><points>3</points></Kit>", "SNOW", {}, {"points"}},
        {"<points>1</points><Kit><owner>SN<W</owner><points>3</points></Kit>", "nobody", {"owner"}, {"points"}},
        {"<note>a</note>\n<Kit><owner>SN<W</owner><points>3</points></Kit>", "nobody", {"owner"}, {}},
        // A document whose root was taken out holds the fields themselves, the first of them no root.
        {"<points>3</points><owner>SNOW</owner>", "SNOW", {}, {""}},
        {"<points>3</points>", "nobody", {}, {""}},
        {"<points>3</points><owner>SN<W</owner>", "nobody", {"owner"}, {""}},
        {"<points>3</points><Kti><owner>SNOW</owner></Kti>", "SNOW", {}, {""}},
    };
    for (const auto& [xml, owner, setAside, mended] : cases) {
        XmlKit kit;
        std::vector<std::string> left, read;
        for (const auto& part : TQXMLSerialization::ReadWhatItCan(kit.Record(), xml))
            (part.isMended ? read : left).push_back(part.place);
        EXPECT_EQ(kit.owner, owner) << xml;
        EXPECT_EQ(kit.points, 3) << xml;
        EXPECT_EQ(left, setAside) << xml;
        EXPECT_EQ(read, mended) << xml;
    }
    // Only a text in which no element can be found is refused whole; a strict reading still refuses every slip.
    XmlKit kit;
    EXPECT_THROW(TQXMLSerialization::ReadWhatItCan(kit.Record(), "SNOWFOX"), ContentError);
    // The same misspelt root is only mended in the table above, where ReadWhatItCan reads it.
    EXPECT_THROW(TQXMLSerialization::Read(kit.Record(), "<Kti><points>3</points></Kti>"), ContentError);
}

/// Tags left open by the thousand, as in a damaged or hostile file, are each passed over once: the rest is read, in a
/// time that only a search to the end of the text for each of them comes near. So are tags that share one '>' far on,
/// or have none after them: a name typed with a raw '<' in each of its letters.
TEST_F(Records, TagsLeftOpenByTheThousandCostOnlyThemselvesAndAreReadInOnePass) {
    const auto many = [](std::string_view piece, std::size_t count) {
        std::string pieces;
        for (std::size_t index = 0; index < count; ++index)
            pieces += piece;
        return pieces;
    };
    const struct {
        std::string xml;
        // The number of reports. The first case has 100,000 open notes and the owner. In the
        // second, a million raw '<' lie within one owner, which is a single loss. The third has
        // 300,000 open tags and one more, as its root is never closed either.
        std::size_t setAside;
    } cases[] = {
        {"<Kit><points>3</points>" + many("<note>", 100'000) + "<owner>SN<W</owner></Kit>", 100'001},
        {"<Kit><points>3</points><owner>" + many("S<N", 1'000'000) + "</owner></Kit>", 1},
        {"<Kit><points>3</points>" + many("<N", 300'000), 300'001},
    };
    for (const auto& [xml, count] : cases) {
        XmlKit kit;
        // The steady clock does not jump when the system's time is set.
        const auto start = std::chrono::steady_clock::now();
        const auto setAside = TQXMLSerialization::ReadWhatItCan(kit.Record(), xml);
        // A generous bound that still tells the two ways apart. The 100,000 open notes take up
        // 600,000 bytes, so a search to the end from each would look at some 30,000,000,000 bytes.
        // Only the start of the text is printed on failure, as the whole runs to megabytes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << xml.substr(0, 40);
        EXPECT_EQ(std::tuple(kit.points, kit.owner, setAside.size()), std::tuple(3, "nobody", count))
            << xml.substr(0, 40);
    }
}

// A record that is held by another, once directly and once in a list.
struct Track : TQSerializable {
    static void Describe(TypeBuilder<Track>& type) {
        type.Name("Test.Track").Field("id", &Track::id).Field("best", &Track::best);
    }
    RecordRef Record() const override { return RecordOf(*this); }
    std::string id;
    int best = 0;
};

// Covers each kind of nesting: a record within the record, a list of records and a list of texts.
// A slip inside them is reported with a path such as "board/id" or "tracks/best", without the
// entry's position in the list.
struct Rider : TQSerializable {
    static void Describe(TypeBuilder<Rider>& type) {
        type.Name("Test.Rider").Field("name", &Rider::name).Field("board", &Rider::board);
        type.Field("tracks", &Rider::tracks).Field("tags", &Rider::tags);
    }
    RecordRef Record() const override { return RecordOf(*this); }
    std::string name = "nobody";
    Track board;
    // The rider owns its tracks, and as the pointers are unique a Rider cannot be copied.
    std::vector<std::unique_ptr<Track>> tracks;
    std::vector<std::string> tags;
};

TEST_F(Records, ASlipDeepInADocumentCostsOnlyTheInnermostElementThatHoldsIt) {
    // The smallest closed element around the slip is what gets lost. In the first case only the
    // best of t1 is, so it shows as 0, and t2 is untouched. In the fourth, the second track is
    // never closed, so all of it goes, its intact id included. In the last, the second best is
    // never closed, and the 7 read before it stays.
    const struct {
        const char* board;
        const char* tracks;
        const char* tags;
        const char* read; ///< board, then each track, then the tags
        std::vector<std::string> setAside;
    } cases[] = {
        {"<id>b1</id><best>3</best>",
         "<Track><id>t1</id><best>12<00</best></Track><Track><id>t2</id><best>5</best></Track>",
         "<string>a</string>",
         "b1:3 t1:0 t2:5 a",
         {"tracks/best"}},
        {"<id>b<1</id><best>3</best>",
         "<Track><id>t1</id><best>7</best></Track>",
         "<string>a</string>",
         ":3 t1:7 a",
         {"board/id"}},
        {"<id>b1</id><best>3</best>",
         "",
         "<string>a</string><string>b<c</string><string>d</string>",
         "b1:3 a d",
         {"tags"}},
        {"<id>b1</id><best>3</best>",
         "<Track><id>t1</id><best>7</best></Track><Track><id>t2</id>",
         "<string>a</string>",
         "b1:3 t1:7 a",
         {"tracks"}},
        {"<id>b1</id><best>3</best>",
         "<Track><id>t1</id><best>7</best><best>8</Track>",
         "<string>a</string>",
         "b1:3 t1:7 a",
         {"tracks/best"}},
    };
    for (const auto& [board, tracks, tags, read, setAside] : cases) {
        Rider rider;
        const std::string xml = fmt::format(
            "<Rider><name>SNOW</name><board>{}</board><tracks>{}</tracks><tags>{}</tags></Rider>", board, tracks, tags);
        std::vector<std::string> left;
        // Only losses are compared here. Parts that were read after a slip are left out.
        for (const auto& part : TQXMLSerialization::ReadWhatItCan(rider.Record(), xml))
            if (!part.isMended)
                left.push_back(part.place);
        // The whole record is put into one line of text, so that a track or tag too many shows up
        // as clearly as one too few. The first case gives "b1:3 t1:0 t2:5 a".
        std::string got = fmt::format("{}:{}", rider.board.id, rider.board.best);
        for (const auto& track : rider.tracks)
            got += fmt::format(" {}:{}", track->id, track->best);
        for (const std::string& tag : rider.tags)
            got += " " + tag;
        EXPECT_EQ(rider.name, "SNOW") << xml;
        EXPECT_EQ(got, read) << xml;
        EXPECT_EQ(left, setAside) << xml;
    }
}

TEST_F(Records, DumpGoesOneErrorDeep) {
    // Makes a function that runs inner and wraps what it throws. Message and inner are captured by
    // value, as the function is used after this call has returned.
    const auto wrapping = [](const char* message, auto inner) {
        return [=] {
            try {
                inner();
            } catch (...) {
                // This has to stand inside the catch block, since it attaches the exception that
                // is being handled at that moment.
                std::throw_with_nested(std::runtime_error(message));
            }
        };
    };
    try {
        // The chain is outer, middle, deepest. The dump must log the error it is given and the one
        // directly inside it, and leave out "deepest".
        wrapping("outer", wrapping("middle", [] { throw std::runtime_error("deepest"); }))();
    } catch (const std::exception& error) {
        TQSerializableBase::DumpException(error);
    }
    std::vector<std::string> messages = TakeErrors();
    // The dump logs other lines too, and only those with the messages are compared.
    std::erase_if(messages, [](const std::string& line) { return !line.starts_with("Message"); });
    EXPECT_THAT(messages, ElementsAre("Message: outer", "Message: middle"));
}

TEST_F(Records, ScaledRotationStoresThirtiethsAndNotItsPrecision) {
    Types::TQSerializableQuaternion rotation;
    // The constructor takes w first. Each part is stored as a whole number of thirtieths: w 0.5 is
    // 15, x 1 is 30, y -0.5 is -15, and z 0.02 is 0.6, rounded to 1.
    rotation.SetValue(Quaternion(0.5f, 1.0f, -0.5f, 0.02f));
    EXPECT_EQ(Json::Parse(TQSerializableJson::ToJson(rotation)),
              Json::Parse(R"({"x": 30, "y": -15, "z": 1, "w": 15})"));
    // What was rounded stays rounded: z comes back as 1/30, about 0.033, and not as 0.02.
    EXPECT_EQ(rotation.Value(), Quaternion(0.5f, 1.0f, -0.5f, 1.0f / 30.0f));
}

} // namespace
