/*
 * Builds the request texts for the online leaderboard. The narrower functions choose the type and
 * the kind of board, fill in what does not apply, and go through FormatScore, which joins the
 * fields. The text carries no field names, so a field is known only by its position and the order
 * must stay fixed.
 */
#include "frontend/leaderboards/SCORE.h"

#include <array>

#include "common/DateTime.h"
#include "common/Encription.h"
#include "engine/core/Text.h"
#include "framework/utilities/GameUtil.h"
#include "platform/device/TQEtcetera.h"
#include "platform/settings/KEYS.h"

namespace SCORE {

namespace {

constexpr char kSeparator[] = "#";
constexpr char kNoTrack[] = "0";
// Indexed by the value of eServerResuestFor, so the names must stay in the order of that enum.
constexpr std::array kBoardNames = {"score", "combo", "career"};

// A separator inside a value would split it in two and push every later field out of place.
// "Big#Air" therefore goes out as "BigAir".
std::string AsField(std::string_view text) {
    return ReplaceAll(text, kSeparator, "");
}

} // namespace

std::string FormatScore(std::string_view name, std::string_view trackId, std::int64_t submitScore,
                        std::int64_t comboScore, std::int64_t careerScore, std::string_view charName,
                        eServerResuestType type, eServerResuestFor reqfor) {
    // Stripped once and used twice, so the MD5 field is made from the same device id that goes out
    // as the first field.
    const std::string deviceId = AsField(GameUtil::GetUUID());
    const std::string fields[] = {deviceId,
                                  AsField(TQEtcetera::DeviceModel()),
                                  AsField(name),
                                  AsField(trackId),
                                  std::to_string(submitScore),
                                  std::to_string(comboScore),
                                  std::to_string(careerScore),
                                  kBoardNames[static_cast<std::size_t>(reqfor)],
                                  type == eServerResuestType::postdata ? "postdata" : "getdata",
                                  "phone",
                                  Encription::Md5Sum(std::string(name) + deviceId + KEYS::SERVER_HASH_KEY()),
                                  AsField(DateTime::Now().ToShortDateString()),
                                  AsField(charName)};
    return Join(fields, kSeparator);
}

std::string FormattedPostDataForTrack(std::string_view name, std::string_view trackId, std::int64_t submitScore,
                                      std::int64_t comboScore, std::int64_t careerScore, std::string_view charName) {
    return FormatScore(name, trackId, submitScore, comboScore, careerScore, charName, eServerResuestType::postdata,
                       eServerResuestFor::score);
}

std::string FormattedGetDataForTrack(std::string_view name, std::string_view trackId) {
    // A request to read has no scores or rider to give, so these are zeros and an empty text. For
    // the track "T1", fields 4 to 9 read "T1#0#0#0#score#getdata".
    return FormatScore(name, trackId, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::score);
}

std::string FormattedGetDataForCareer(std::string_view name) {
    // The track field is filled even though this board has no track, which keeps the count at 13.
    // Fields 4 to 9 read "0#0#0#0#career#getdata".
    return FormatScore(name, kNoTrack, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::career);
}

std::string FormattedGetDataForCombo(std::string_view name) {
    return FormatScore(name, kNoTrack, 0, 0, 0, "", eServerResuestType::getdata, eServerResuestFor::combo);
}

} // namespace SCORE
