// Lets tests run single steps of the engine's routine.
#pragma once

#include "Engine.h"

#include <stdexcept>

namespace quorvane {

struct EngineTestAccess {
    using Stage = Engine::Stage;
    // Runs a step through to its end, on a table that ends every wait at once.
    template <typename T> static T Finish(Step<T> step) {
        step.Start();
        if (!step.Over()) throw std::logic_error("the step waits for its table");
        return step.Result();
    }
    // Runs the routine from `stage` on, as AdvanceGame does, until the human must click or the
    // program ends; returns the stage it stopped at.
    static Stage RunFrom(Engine& engine, Stage stage) { return Finish(engine.Play(stage)); }
    static Stage JudgeHumanCard(Engine& engine) { return engine.JudgeHumanCard(); }
    static Stage ChooseComputerCard(Engine& engine) { return Finish(engine.ChooseComputerCard()); }
    static Stage CommitBestCard(Engine& engine) { return engine.CommitBestCard(); }
    static Stage AccountPlayedCard(Engine& engine) { return Finish(engine.AccountPlayedCard()); }
    static Stage EndTrick(Engine& engine) { return Finish(engine.EndTrick()); }
    static Stage ScoreHand(Engine& engine) { return Finish(engine.ScoreHand()); }
    static Stage CheckMatchEnd(Engine& engine) { return Finish(engine.CheckMatchEnd()); }
    static Stage NewMatch(Engine& engine) { return engine.NewMatch(); }
    static Stage NewDeal(Engine& engine) { return Finish(engine.NewDeal()); }
    static void ShuffleAndDeal(Engine& engine) { engine.ShuffleAndDeal(); }
    static void FindDeclarations(Engine& engine) { engine.FindDeclarations(); }
    static void AnnounceDeclarations(Engine& engine) { engine.AnnounceDeclarations(); }
    // A routine is under way, on the stack or held at a wait of the table; the human's card is
    // flying to the centre.
    static bool Running(const Engine& engine) { return engine.running_; }
    static bool Flying(const Engine& engine) { return engine.flying_; }
};

} // namespace quorvane
