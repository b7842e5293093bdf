// Lets tests run single steps of the engine's routine.
#pragma once

#include "Engine.h"

namespace quorvane {

struct EngineTestAccess {
    using Stage = Engine::Stage;
    // Runs the routine from `stage` on, as AdvanceGame does, until the human must click or the
    // program ends; returns the stage it stopped at.
    static Stage RunFrom(Engine& engine, Stage stage) {
        while (stage != Stage::WaitForHuman && stage != Stage::End)
            stage = engine.RunStage(stage);
        return stage;
    }
    static Stage JudgeHumanCard(Engine& engine) { return engine.JudgeHumanCard(); }
    static Stage ChooseComputerCard(Engine& engine) { return engine.ChooseComputerCard(); }
    static Stage CommitBestCard(Engine& engine) { return engine.CommitBestCard(); }
    static Stage AccountPlayedCard(Engine& engine) { return engine.AccountPlayedCard(); }
    static Stage EndTrick(Engine& engine) { return engine.EndTrick(); }
    static Stage ScoreHand(Engine& engine) { return engine.ScoreHand(); }
    static Stage CheckMatchEnd(Engine& engine) { return engine.CheckMatchEnd(); }
    static Stage NewMatch(Engine& engine) { return engine.NewMatch(); }
    static Stage NewDeal(Engine& engine) { return engine.NewDeal(); }
    static void ShuffleAndDeal(Engine& engine) { engine.ShuffleAndDeal(); }
    static void FindDeclarations(Engine& engine) { engine.FindDeclarations(); }
    static void AnnounceDeclarations(Engine& engine) { engine.AnnounceDeclarations(); }
    // AdvanceGame is on the stack; the human's card is flying to the centre.
    static bool Running(const Engine& engine) { return engine.running_; }
    static bool Flying(const Engine& engine) { return engine.flying_; }
};

} // namespace quorvane
