/*
 * Checks the game's texts against whatever uses them: the other languages, the fonts, the screens,
 * the database and the source code. ReadSheet gives one language's texts alone, for comparing
 * languages, while ExpectText asks Localization whether a key exists. Failures are gathered with
 * the key and its place, so one run lists many gaps at once.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/gui/text/Font.h"
#include "support/EngineTest.h"
#include "ui/Utils.h"
#include "ui/text/UILanguage.h"

using QL::UI::UILanguage::SUPPORTED_LANGUAGES;

namespace {

using LanguageTest = EngineTest;
using Sheet = std::map<std::string, std::string>;

/// A language's own texts, without English beneath them.
Sheet ReadSheet(std::string_view language) {
    // A language may be spread over several files, and a key may stand in only one of them:
    // emplace refuses the second, which fails the test.
    Sheet sheet;
    for (const std::string& path : Resources::List("Languages/" + ToLower(language), ".json")) {
        const Json texts = Resources::ReadJson(path);
        for (const auto& [key, text] : texts.Entries())
            EXPECT_TRUE(sheet.emplace(key, text.AsString()).second) << path << " repeats " << key;
    }
    return sheet;
}

/// What the pattern's first group matches, each time that it does.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // A multiset ignores order but not number: a translation may swap {0} and {1}, yet may not
    // drop one or use it twice where English does not.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// An empty key passes, since it names no text.
void ExpectText(const std::string& key, std::string_view place) {
    EXPECT_TRUE(key.empty() || Localization::Has(key)) << place << " names " << key << ", which has no English text";
}

TEST_F(LanguageTest, EveryLanguageHasTheEnglishKeysWithTheSamePlaceholdersAndTags) {
    // Finds placeholders such as {0} and tags such as <b>, with the outer brackets as the group
    // that Matches returns.
    const std::regex marks(R"((\{\d+\}|<[^>]*>))");
    const Sheet english = ReadSheet("EN");
    ASSERT_FALSE(english.empty());
    for (const std::string_view language : SUPPORTED_LANGUAGES) {
        // A copy to take from: each English key is extracted, so whatever remains at the end is
        // unknown to English.
        Sheet sheet = ReadSheet(language);
        for (const auto& [key, original] : english) {
            const auto translation = sheet.extract(key);
            // An empty translation counts as a missing one.
            if (!translation || translation.mapped().empty())
                ADD_FAILURE() << language << " lacks " << key;
            else
                EXPECT_EQ(Matches(translation.mapped(), marks), Matches(original, marks)) << language << " " << key;
        }
        EXPECT_THAT(sheet, testing::IsEmpty()) << language << " has keys that English has not";
    }
}

TEST_F(LanguageTest, EveryFontDrawsEveryTextAlsoInCapitals) {
    const Json fonts = Resources::ReadJson("GUI/Fonts");
    for (const auto& [name, faces] : fonts.Entries()) {
        const Font& font = Font::Named(name);
        // A private-use character that no font should have. If Has said yes to it, the checks
        // below would prove nothing.
        ASSERT_FALSE(font.Has(U'\U0010FFFD'));
        for (const std::string_view language : SUPPORTED_LANGUAGES) {
            for (const auto& [key, text] : ReadSheet(language)) {
                // Capitals need glyphs of their own, so a font with é but without É fails.
                std::u32string missing = DecodeUtf8(text + ToUpper(text));
                // Line breaks need no glyph. What remains is what the font lacks, and the failure
                // message shows it.
                std::erase_if(missing, [&](char32_t each) { return each == '\n' || font.Has(each); });
                EXPECT_EQ(EncodeUtf8(missing), "") << name << " " << language << " " << key;
            }
        }
    }
}

// The main menu asks a new player for a name only when the default one is not valid.
TEST_F(LanguageTest, NoLanguageGivesADefaultNameThatPassesForAChosenOne) {
    for (const std::string_view language : SUPPORTED_LANGUAGES) {
        // Compared in capitals; `at` throws when the language lacks the key, which also fails the
        // test.
        const std::string name = ToUpper(ReadSheet(language).at("default_player_name"));
        EXPECT_FALSE(TQ_SnowboardGame::UI::Utils::IsValidPlayerName(name)) << language;
    }
}

TEST_F(LanguageTest, EveryKeyInAScreenHasAText) {
    // The opening quote belongs to the pattern, so only whole field names count: "m_key": "ok"
    // gives ok, while "hotkey" is passed over.
    const std::regex keyField(R"re("(?:key|m_key|localizedText|localizationKey)":\s*"([^"]*)")re");
    std::size_t count = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            for (const std::string& key : Matches(Resources::ReadText(path + ".json"), keyField)) {
                ExpectText(key, path);
                ++count;
            }
        }
    }
    // Had the folders or field names changed, nothing would be found and the loop would pass
    // without checking anything.
    EXPECT_GT(count, 0u);
}

TEST_F(LanguageTest, EveryTrackRiderOutfitBoardAndSongHasItsTexts) {
    const Json database = Resources::ReadJson("SnowboardGameDatabase");
    // Puts the stem in place of {0}: "x" turns "track_select_{0}_title" into
    // "track_select_x_title".
    const auto expectTexts = [](const std::string& stem, std::initializer_list<std::string_view> patterns) {
        for (const std::string_view pattern : patterns)
            ExpectText(Substitute(pattern, {stem}), "the database");
    };
    for (const Json& track : database.At("LevelDefinitions").Items()) {
        expectTexts(track.At("localizationKey").AsString(),
                    {"track_select_{0}_title", "track_select_{0}_desc", "track_select_{0}_unlock", "mm_location_{0}",
                     "leaderboards_{0}", "loading_title_{0}"});
    }
    // Riders name their keys in full, whereas their outfits give a stem, as tracks do.
    for (const Json& rider : database.At("CharacterDefinitions").Items()) {
        for (const char* field : {"nameKey", "descriptionKey", "leaderboardLocalizationKey"})
            ExpectText(rider.At(field).AsString(), "the database");
        for (const Json& outfit : rider.At("outfits").Items()) {
            expectTexts(outfit.At("localizationKey").AsString(),
                        {"char_selection_outfit_{0}_title", "char_selection_outfit_{0}_desc"});
        }
    }
    for (const Json& board : database.At("BoardDefinitions").Items()) {
        // Boards give a number: 3 leads to customization_select_board3_title.
        expectTexts(std::to_string(board.At("localizationKeyIndex").AsInt()),
                    {"customization_select_board{0}_title", "customization_select_board{0}_desc"});
    }
    // Each song in a playlist is itself a key.
    for (const char* playlist : {"UIMusic", "InGameMusic"}) {
        for (const Json& song : database.At(playlist).Items())
            ExpectText(song.AsString(), playlist);
    }
    ExpectText(database.At("ReplayMusic").AsString(), "ReplayMusic");
}

// A literal counts as a key when it is handed straight to a look-up, or begins as only keys do. One that ends in an
// underscore is a stem.
TEST_F(LanguageTest, EveryKeyInTheCodeHasAText) {
    // The comma or bracket after the quote makes the literal the whole argument: Text("ok")
    // counts, Text("ok" + n) does not.
    const std::regex lookedUp(R"re((?:Localization::Text|TextWith|GoalText|SetKey)\("(\w+)"[,)])re");
    // "popup_title" counts. "popup_" does not, as the last character may not be an underscore, nor
    // does "popup_title" when " +" follows, since more is joined to it.
    const std::regex keyLike(
        R"re("((?:popup|text|result|mm|char_selection|game_options|profile|age_verification|tutorialv2|ingame_msg))re"
        R"re(_\w*[^_\W])"(?! \+))re");
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Spares lines without a quote or an underscore the slower regexes.
            if (!Contains(line, "\"") || !Contains(line, "_"))
                continue;
            std::multiset<std::string> keys = Matches(line, lookedUp);
            // A key found by both patterns stays in twice, which only checks it again; the count
            // merely has to be above zero.
            keys.merge(Matches(line, keyLike));
            for (const std::string& key : keys)
                ExpectText(key, entry.path().string());
            count += keys.size();
        }
    }
    EXPECT_GT(count, 0u);
}

} // namespace
