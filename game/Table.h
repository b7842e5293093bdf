// The table as the engine sees it: the only way the game shows, asks, waits or sounds anything.
//
// Controls are named by a TextId or an ImageId, whose enumerators are the controls' names on the
// table. Pictures are indices of the card pictures: 0 the back, 1..32 the faces by deal code,
// 33..36 a back with a suit symbol.
//
// A call that waits (Pause, Wait, Inform, ReadWinningHand, Think) says whether the wait is over when
// it returns (WaitEnds::Now) or whether the table ends it later (WaitEnds::Later) by calling the
// engine's EndWait; a question (Ask, ChooseSuit, ChooseCall) returns its answer, or none when the
// table gives it later through the engine's Answer. Either way the engine does not wait: it keeps
// its place and returns to whoever called it. When the program is ending, a waiting call may throw
// TableClosed instead; the engine lets it pass and the one who called the engine catches it.
#pragma once

#include "auction/ContractAuction.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// The table's text controls the engine writes in; each id's value is the control's number in
// name (ET1 is 1, ET22 is 22, then the speech labels and the best-declaration line).
enum class TextId : unsigned char {
    // clang-format off
    ET1 = 1, ET2, ET3, ET4, ET5, ET6, ET7, ET8, ET9, ET10, ET11,
    ET12, ET13, ET14, ET15, ET16, ET17, ET18, ET19, ET20, ET21, ET22,
    Label4, Label5, Label6, Label7,
    Meilleur,
    // clang-format on
};
// Text ids run 1..TextIdCount - 1; 0 is none.
inline constexpr int TextIdCount = static_cast<int>(TextId::Meilleur) + 1;

// The table's picture controls the engine shows cards in: the human's hand (Image1..Image8), the
// centre places of seats 1..4 (Image9..Image12), the trump (Image13), the opponents' hands
// (Image14..Image16). Each id's value is the number in its name.
enum class ImageId : unsigned char {
    // clang-format off
    Image1 = 1, Image2, Image3, Image4, Image5, Image6, Image7, Image8,
    Image9, Image10, Image11, Image12, Image13, Image14, Image15, Image16,
    // clang-format on
};
// Image ids run 1..ImageIdCount - 1; 0 is none.
inline constexpr int ImageIdCount = static_cast<int>(ImageId::Image16) + 1;

// The controls of seats and rows.
// Image1..Image8: the human's card in row 1..8.
constexpr ImageId HandImage(int row) {
    return static_cast<ImageId>(row);
}
// Image9..Image12: the card seat 1..4 played in the centre.
constexpr ImageId CentreImage(int seat) {
    return static_cast<ImageId>(seat + 8);
}
// Label4..Label7: what seat 1..4 says.
constexpr TextId SpeechLabel(int seat) {
    return static_cast<TextId>(static_cast<int>(TextId::Label4) + seat - 1);
}
// ET4..ET7: the declarations of seat 1..4.
constexpr TextId DeclarationLine(int seat) {
    return static_cast<TextId>(seat + 3);
}
// ET10..ET13: the match score of seat 1..4.
constexpr TextId ScoreLine(int seat) {
    return static_cast<TextId>(seat + 9);
}
// ET15..ET18: the value of the card seat 1..4 plays.
constexpr TextId CardValueLine(int seat) {
    return static_cast<TextId>(seat + 14);
}
// ET19..ET22: the hand total of seat 1..4.
constexpr TextId HandTotalLine(int seat) {
    return static_cast<TextId>(seat + 18);
}

// Where a message box stands.
enum class BoxSpot {
    Table,   // top-left corner at TableBoxCorner (TableLayout.h)
    Bidding, // top-left corner at BiddingBoxCorner (the first-round question)
    Centre,  // centred (the replay question)
};

// The questions the engine asks the human with a box, by name: whoever answers them (the window,
// the journal's replay, the simulator's policy, a test) tells them apart by it. The suit of the
// second round is asked by ChooseSuit.
enum class Question {
    TakeTurnedCard, // first bidding round: does he take the turned card's suit? ("Oui" / "Non")
    AnotherMatch,   // a match was won: does he play another? ("Oui" / "Non")
};

// Where the box of a question stands.
constexpr BoxSpot SpotOf(Question question) {
    return question == Question::TakeTurnedCard ? BoxSpot::Bidding : BoxSpot::Centre;
}

// How a wait of the table ends: over when the call returns, or later, when the table says so.
enum class WaitEnds : bool { Now, Later };

// Answers of Ask.
constexpr int AnswerYes = 6; // "Oui"
constexpr int AnswerNo = 7;  // "Non"

// Thrown by a waiting call of the table when the program ends during the wait.
struct TableClosed : std::runtime_error {
    TableClosed() : std::runtime_error("the table was closed") {}
};

// A text for the table (a text control's text, a box's text), made of a few pieces (texts and
// numbers) that a table puts together only when it shows them: a silent table (the simulator)
// costs nothing. The pieces it refers to must live until the call that receives it returns.
class TableText {
public:
    static constexpr std::size_t MaxPieces = 6;

    // A text (which must outlive the call) or a number.
    class Piece {
    public:
        Piece() = default;
        Piece(std::string_view text)
            : text_(text.empty() ? "" : text.data()), size_(text.size()), number_(0) {}
        Piece(const char* text) : Piece(std::string_view(text)) {}
        Piece(const std::string& text) : Piece(std::string_view(text)) {}
        Piece(int number) : text_(nullptr), size_(0), number_(number) {}
        // Calls `visit` with the piece: a text as a std::string_view, a number as an int.
        template <typename Visit> void VisitWith(Visit& visit) const {
            if (text_ != nullptr)
                visit(std::string_view(text_, size_));
            else
                visit(number_);
        }
        void AppendTo(std::string& out) const {
            if (text_ != nullptr)
                out.append(text_, size_);
            else
                out += std::to_string(number_);
        }

    private:
        const char* text_; // nullptr for a number
        std::size_t size_;
        int number_;
    };

    // A text of one piece, or of several: SetText(TextId::ET2, {"TENANT: ", name, " - MAIN: ", points}).
    template <typename... Parts>
    requires(sizeof...(Parts) >= 1 && sizeof...(Parts) <= MaxPieces) TableText(const Parts&... parts)
        : count_(sizeof...(Parts)) {
        std::size_t piece = 0;
        ((pieces_[piece++] = Piece(parts)), ...);
    }
    // A text refers to its pieces: it is made for the call that receives it, never kept or copied.
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

    // Calls `visit` with each piece in order (a text as a std::string_view, a number as an int): a
    // table that speaks another language translates the texts one by one.
    template <typename Visit> void ForEachPiece(Visit&& visit) const {
        for (std::size_t i = 0; i < count_; ++i)
            pieces_[i].VisitWith(visit);
    }

    // The text put together.
    std::string str() const {
        std::string out;
        for (std::size_t i = 0; i < count_; ++i)
            pieces_[i].AppendTo(out);
        return out;
    }

private:
    // Only the first count_ pieces are set: the engine makes a text for every call to the table,
    // mostly of one or two pieces, and a silent table reads none of them.
    std::array<Piece, MaxPieces> pieces_;
    std::size_t count_;
};

class Table {
public:
    virtual ~Table() = default;

    // Set the text of a text control.
    virtual void SetText(TextId control, const TableText& text) = 0;
    // False for a table that shows no text control (the simulator's): it is sent none.
    virtual bool ShowsTexts() const { return true; }
    // False for a table that shows no picture (the simulator's): it is sent no picture, and none of
    // the pauses, waits and boxes that let the player look at them; only its questions. A table
    // that shows no text shows no picture either, unless it says otherwise.
    virtual bool ShowsPictures() const { return ShowsTexts(); }
    // The text of the name box "Edit10", valid until the next call.
    virtual std::string_view NameBoxText() = 0;

    // Show card picture 0..36 in a picture control (Image1..Image13), or clear it.
    virtual void ShowCard(ImageId image, int picture) = 0;
    virtual void ClearPicture(ImageId image) = 0;
    // Show cell 0..8 of the sprite bank of seat 2..4 (ILG, ILH, ILD) in its hand picture.
    virtual void ShowSpriteCell(int seat, int cell) = 0;
    // Move a picture control to a position of the table (design coordinates of the table, TableLayout.h).
    virtual void MovePicture(ImageId image, int left, int top) = 0;
    // Switch the animation timer Timer1 on or off; while on, it calls the engine's Timer1Timer.
    virtual void SetAnimationTimer(bool on) = 0;

    // The 400 ms pause: the table repaints, timers run, no input is taken.
    virtual WaitEnds Pause() = 0;
    // A wait of `milliseconds` (the 1000 ms waits of the bidding and the belote).
    virtual WaitEnds Wait(int milliseconds) = 0;
    // A box with the text and a single "Oui" button, until the player dismisses it.
    virtual WaitEnds Inform(const TableText& text, BoxSpot spot) = 0;
    // The question asked with its text in a box with "Oui" and "Non", standing at SpotOf(question):
    // AnswerYes, AnswerNo, or another value when closed unanswered.
    virtual std::optional<int> Ask(Question question, const TableText& text) = 0;
    // The suit-choice window of the second round: the suit 1..4 named, or 0 for a pass.
    // `turnedSuit` is the suit that cannot be named (its box leaves the window open).
    virtual std::optional<int> ChooseSuit(int turnedSuit) = 0;
    // The human's call in an auction, where he is to speak. The engine asks again when
    // the call is refused (CallIsLegal).
    virtual std::optional<AuctionCall> ChooseCall(const ContractAuction& auction) = 0;

    // The match is won at the hand just scored: the table lets the player read that hand's account
    // before the winner is told, until he is done with it. This one is done at once.
    virtual WaitEnds ReadWinningHand() { return WaitEnds::Now; }

    // Runs a computer player's search, which may take a while; the engine goes on once it is done.
    // The search reads only what it was given (it stays valid until the wait ends), so a window may
    // run it beside its own work and keep repainting, animating and answering its close button
    // meanwhile; closed during the search, it throws TableClosed once the search is over. This one
    // runs it at once.
    virtual WaitEnds Think(const std::function<void()>& search) {
        search();
        return WaitEnds::Now;
    }

    // Play a sound of the sound folder by its file name ("Jepas1.wav", "C.Wav", ...).
    virtual void PlaySound(const std::string& fileName) = 0;

    // The program is told to end (after "Non" to the replay question).
    virtual void EndProgram() = 0;
};

} // namespace quorvane
