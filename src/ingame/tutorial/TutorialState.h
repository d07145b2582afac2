#pragma once

namespace TQ_SnowboardGame::UI {

/// The tutorial's tasks, in the order in which they are ridden.
enum class TutorialState {
    None,
    Task1Navigate,
    Task2Jump,
    Task3Spins,
    Task4Grabs,
    Task5Flips,
    Task6Slides,
    Task7SpecialTrick,
    qty
};

} // namespace TQ_SnowboardGame::UI
