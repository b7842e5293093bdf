// The table as the engine sees it: the only way the game shows, asks, waits or sounds anything.
//
// Controls are named as on the table: texts "ET1".."ET22", "Label4".."Label7", "Meilleur";
// pictures "Image1".."Image16". Pictures are indices of the card pictures: 0 the back,
// 1..32 the faces by deal code, 33..36 a back with a suit symbol.
//
// A call that waits (Pause, Wait, Inform, Ask, ChooseSuit) returns when the wait is over. When the
// program is ending, a waiting call may throw TableClosed instead; the engine lets it pass and
// the one who called the engine catches it.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// Where a message box stands.
enum class BoxSpot {
    Table,   // top-left corner at 658, 670 of the table
    Bidding, // top-left corner at 658, 800 (the first-round question)
    Centre,  // centred (the replay question)
};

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

    // A text of one piece, or of several: SetText("ET2", {"TENANT: ", name, " - MAIN: ", points}).
    template <typename... Parts>
    requires(sizeof...(Parts) >= 1 && sizeof...(Parts) <= MaxPieces) TableText(const Parts&... parts)
        : count_(sizeof...(Parts)) {
        std::size_t piece = 0;
        ((pieces_[piece++] = Piece(parts)), ...);
    }
    // A text refers to its pieces: it is made for the call that receives it, never kept or copied.
    TableText(const TableText&) = delete;
    TableText& operator=(const TableText&) = delete;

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

    // Set the text of a named text control ("ET14", "Label5", "Meilleur", ...).
    virtual void SetText(std::string_view control, const TableText& text) = 0;
    // False for a table that shows no text control (the simulator's): it is sent none.
    virtual bool ShowsTexts() const { return true; }
    // The text of the name box "Edit10", valid until the next call.
    virtual std::string_view NameBoxText() = 0;

    // Show card picture 0..36 in a picture control ("Image1".."Image13"), or clear it.
    virtual void ShowCard(std::string_view image, int picture) = 0;
    virtual void ClearPicture(std::string_view image) = 0;
    // Show cell 0..8 of the sprite bank of seat 2..4 (ILG, ILH, ILD) in its hand picture.
    virtual void ShowSpriteCell(int seat, int cell) = 0;
    // Move a picture control to a position of the table (design coordinates of 1264 x 879).
    virtual void MovePicture(std::string_view image, int left, int top) = 0;
    // Switch the animation timer Timer1 on or off; while on, it calls the engine's Timer1Timer.
    virtual void SetAnimationTimer(bool on) = 0;

    // The 400 ms pause: the table repaints, timers run, no input is taken.
    virtual void Pause() = 0;
    // A wait of `milliseconds` (the 1000 ms waits of the bidding and the belote).
    virtual void Wait(int milliseconds) = 0;
    // A box with the text and a single "Oui" button.
    virtual void Inform(const TableText& text, BoxSpot spot) = 0;
    // A box with "Oui" and "Non": AnswerYes, AnswerNo, or another value when closed unanswered.
    virtual int Ask(const TableText& text, BoxSpot spot) = 0;
    // The suit-choice window of the second round: the suit 1..4 named, or 0 for a pass.
    // `turnedSuit` is the suit that cannot be named (its box leaves the window open).
    virtual int ChooseSuit(int turnedSuit) = 0;

    // Play a sound of the sound folder by its file name ("Jepas1.wav", "C.Wav", ...).
    virtual void PlaySound(const std::string& fileName) = 0;

    // The program is told to end (after "Non" to the replay question).
    virtual void EndProgram() = 0;
};

} // namespace quorvane
