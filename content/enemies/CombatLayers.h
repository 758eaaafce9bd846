#pragma once
// The project's physics layers for combat, and which of them meet.
//
// Enemy bullets meet only the player and obstacles; the player's bullets
// only enemies. Layer names are reset between runs, so every game start names
// them again.
namespace content {

inline constexpr int kObstacleLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kPlayerLayer = 10;
inline constexpr int kEnemyProjectileLayer = 11;
inline constexpr int kPlayerProjectileLayer = 12;

// Names the layers and sets the collision matrix among them.
void SetUpCombatLayers();

}  // namespace content
