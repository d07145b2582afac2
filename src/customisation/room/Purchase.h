#pragma once

namespace TQ_SnowboardGame {
class SnowboardBoardDefinition;
class SnowboardCharacterDefinition;
class SnowboardPlayerInfo;
class SnowboardPlayerProfile;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI {

/// A rider, an outfit or a board, to be bought with EXP. It is made when the question is asked, so the answer buys
/// that very item, whatever the room shows by then.
class Purchase {
public:
    enum class Result { Refused, Bought, BoughtAndReviewDue };

    static Purchase OfRider(const SnowboardCharacterDefinition& rider) { return {Kind::Rider, &rider, 0, nullptr}; }
    static Purchase OfOutfit(const SnowboardCharacterDefinition& rider, int outfitIndex) {
        return {Kind::Outfit, &rider, outfitIndex, nullptr};
    }
    static Purchase OfBoard(const SnowboardBoardDefinition& board) { return {Kind::Board, nullptr, 0, &board}; }

    int Price() const;
    /// False for what the player has, and for the rider who can only be earned.
    bool IsForSale() const;
    bool IsAffordable(const SnowboardPlayerProfile& profile) const;

    /// Takes the EXP, records the item and makes it the player's choice; or does none of that.
    Result Complete(SnowboardPlayerInfo& player) const;

private:
    enum class Kind { Rider, Outfit, Board };

    Purchase(Kind kind, const SnowboardCharacterDefinition* rider, int outfitIndex,
             const SnowboardBoardDefinition* board)
        : m_kind(kind), m_rider(rider), m_outfitIndex(outfitIndex), m_board(board) {}

    // Each gives the count that decides on a store review.
    int RecordRider(SnowboardPlayerInfo& player) const;
    int RecordOutfit(SnowboardPlayerInfo& player) const;
    int RecordBoard(SnowboardPlayerInfo& player) const;

    Kind m_kind;
    const SnowboardCharacterDefinition* m_rider;
    int m_outfitIndex;
    const SnowboardBoardDefinition* m_board;
};

} // namespace TQ_SnowboardGame::UI
