// A table for tests: records every call in order as a line of text and answers the questions and
// suit choices from a script. Waits return at once.
#pragma once

#include "CoincheCallWords.h"
#include "Table.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The controls' names on the table, by id, as the log writes them.
constexpr std::string_view ControlName(TextId id) {
    constexpr std::array<std::string_view, TextIdCount> names = {
        "",     "ET1",  "ET2",  "ET3",    "ET4",    "ET5",    "ET6",    "ET7",     "ET8",  "ET9",
        "ET10", "ET11", "ET12", "ET13",   "ET14",   "ET15",   "ET16",   "ET17",    "ET18", "ET19",
        "ET20", "ET21", "ET22", "Label4", "Label5", "Label6", "Label7", "Meilleur"};
    return names[static_cast<int>(id)];
}
constexpr std::string_view ControlName(ImageId id) {
    constexpr std::array<std::string_view, ImageIdCount> names = {
        "",       "Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7", "Image8",
        "Image9", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15", "Image16"};
    return names[static_cast<int>(id)];
}

class FakeTable : public Table {
public:
    // The calls in order, e.g. "SetText ET14 = PATIENCE REFLEXION JOUEURS", "ShowCard Image13 12",
    // "Pause", "Ask Bidding: M° BRUN Tu la prends cette carte? -> 7", "PlaySound Jepas1.wav".
    std::vector<std::string> Log;
    // What each text control shows now.
    std::map<std::string, std::string> Texts;
    // What each picture control shows now (-1 = cleared).
    std::map<std::string, int> Pictures;
    // The answers of Ask and ChooseSuit, in order; when empty, Ask asks AskPolicy if set, else
    // answers No, and ChooseSuit passes.
    std::deque<int> Answers;
    std::function<int(const std::string& question)> AskPolicy;
    std::deque<int> Suits;
    // The human's calls in a coinche auction, in order; when empty, ChooseCall passes.
    std::deque<AuctionCall> CallAnswers;
    std::string NameBox = "M° BRUN";
    bool TimerOn = false;
    bool ProgramEnded = false;

    void SetText(TextId control, const TableText& text) override {
        const std::string name(ControlName(control));
        Texts[name] = text.str();
        Log.push_back("SetText " + name + " = " + Texts[name]);
    }
    // What a text control shows now ("" when never set).
    std::string Text(TextId control) const { return Text(std::string(ControlName(control))); }
    std::string Text(const std::string& control) const {
        const auto found = Texts.find(control);
        return found == Texts.end() ? std::string() : found->second;
    }
    std::string_view NameBoxText() override { return NameBox; }
    void ShowCard(ImageId image, int picture) override {
        const std::string name(ControlName(image));
        Pictures[name] = picture;
        Log.push_back("ShowCard " + name + " " + std::to_string(picture));
    }
    void ClearPicture(ImageId image) override {
        const std::string name(ControlName(image));
        Pictures[name] = -1;
        Log.push_back("ClearPicture " + name);
    }
    void ShowSpriteCell(int seat, int cell) override {
        Log.push_back("ShowSpriteCell " + std::to_string(seat) + " " + std::to_string(cell));
    }
    void MovePicture(ImageId image, int left, int top) override {
        Log.push_back("MovePicture " + std::string(ControlName(image)) + " " + std::to_string(left) + "," +
                      std::to_string(top));
    }
    void SetAnimationTimer(bool on) override {
        TimerOn = on;
        Log.push_back(on ? "Timer on" : "Timer off");
    }
    WaitEnds Pause() override {
        Log.push_back("Pause");
        return WaitEnds::Now;
    }
    WaitEnds Wait(int milliseconds) override {
        Log.push_back("Wait " + std::to_string(milliseconds));
        return WaitEnds::Now;
    }
    WaitEnds Inform(const TableText& text, BoxSpot spot) override {
        Log.push_back("Inform " + SpotName(spot) + ": " + text.str());
        return WaitEnds::Now;
    }
    std::optional<int> Ask(Question question, const TableText& asked) override {
        const std::string text = asked.str();
        int answer = AskPolicy ? AskPolicy(text) : AnswerNo;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        Log.push_back("Ask " + SpotName(SpotOf(question)) + ": " + text + " -> " + std::to_string(answer));
        return answer;
    }
    std::optional<int> ChooseSuit(int turnedSuit) override {
        int suit = 0;
        if (!Suits.empty()) {
            suit = Suits.front();
            Suits.pop_front();
        }
        Log.push_back("ChooseSuit " + std::to_string(turnedSuit) + " -> " + std::to_string(suit));
        return suit;
    }
    std::optional<AuctionCall> ChooseCall(const ContractAuction&) override {
        AuctionCall call = PassCall;
        if (!CallAnswers.empty()) {
            call = CallAnswers.front();
            CallAnswers.pop_front();
        }
        Log.push_back("ChooseCall -> " + CallWords(call));
        return call;
    }
    void PlaySound(const std::string& fileName) override { Log.push_back("PlaySound " + fileName); }
    void EndProgram() override {
        ProgramEnded = true;
        Log.push_back("EndProgram");
    }

    // The lines of the log that start with `prefix`, in order.
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : Log)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    static std::string SpotName(BoxSpot spot) {
        switch (spot) {
        case BoxSpot::Table:
            return "Table";
        case BoxSpot::Bidding:
            return "Bidding";
        case BoxSpot::Centre:
            return "Centre";
        }
        return "";
    }
};

} // namespace quorvane
