/*
 * Turns the parsed dungeon data into plain structs, checking values as they are copied.
 * LoadDungeons opens the file, and the Read functions then take either the whole of it or one node
 * and return a filled struct by value, keeping no state between calls. A failed check leaves
 * through Definition::Fail, so the caller never receives a half-filled struct. ReadDungeonRun and
 * ReadChest also ask the engine about scenes and prefabs, so those must be registered before these
 * two run.
 */
#include "content/dungeon/DungeonDefinitions.h"

#include <cmath>

#include "content/economy/AuthoredCosts.h"
#include "platform/engine/core/Log.h"

namespace content {

namespace {

// The negated comparison already rejects NaN, for which v > 0 is false; isfinite is what catches
// infinity. Zero fails here but passes NotNegative.
float Positive(const Definition& d) {
    const float v = d.Float();
    if (!(v > 0) || !std::isfinite(v)) d.Fail("must be a finite number above 0");
    return v;
}

float NotNegative(const Definition& d) {
    const float v = d.Float();
    if (!(v >= 0) || !std::isfinite(v)) d.Fail("must be a finite number not below 0");
    return v;
}

// Compares the text with game::ToString of each listed type, so the file must use exactly that
// spelling, case included. A further stat type is refused until it is added to this list and to
// the message. Fail does not return, which is why no value follows it.
game::Stat::Type StatTypeOf(const Definition& d) {
    const std::string name = d.String();
    using T = game::Stat::Type;
    for (T t : {T::MaxHealth, T::Damage, T::MoveSpeed, T::AttackRange, T::FireRate})
        if (name == game::ToString(t)) return t;
    d.Fail("'" + name + "' is not a stat type (MaxHealth, Damage, MoveSpeed, AttackRange or FireRate)");
}

}  // namespace

Definition LoadDungeons(const std::filesystem::path& dataFolder) {
    return Definition::Load(dataFolder / kDungeonsFile);
}

DungeonRunDefinition ReadDungeonRun(const Definition& file, const engine::Engine& engine) {
    DungeonRunDefinition r;
    r.timePerTicket = Positive(file["timePerTicket"]);
    r.healthIncreasePerLoop = NotNegative(file["healthIncreasePerLoop"]);
    r.speedIncreasePerLoop = NotNegative(file["speedIncreasePerLoop"]);
    const Definition list = file["dungeonSceneIndexes"];
    if (list.size() == 0) engine::Debug::LogError(list.Describe("is empty; no dungeon can be entered"));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int index = list[i].Int();
        if (!engine.HasScene(index)) list[i].Fail(std::to_string(index) + " is no registered scene");
        // Appending in file order keeps the play order, and an index listed twice is kept twice.
        r.dungeonSceneIndexes.push_back(index);
    }
    return r;
}

BaseDungeonDefinition ReadBaseDungeon(const Definition& file) {
    const Definition base = file["base"];
    BaseDungeonDefinition b;
    b.dungeonDoorPoint = base["dungeonDoorPoint"].Vector();
    const Definition door = base["door"];
    b.doorPosition = door["position"].Vector();
    b.minEnteranceCost = ReadCost(door["minEnteranceCost"]);
    b.doorInteractionDuration = Positive(door["interactionDuration"]);
    const Definition trader = base["trader"];
    b.traderPosition = trader["position"].Vector();
    b.firstTicketCost = ReadCost(trader["firstTicketCost"]);
    b.ticketCost = ReadCost(trader["ticketCost"]);
    b.ticketReward = ReadCost(trader["ticketReward"]);
    b.traderInteractionDuration = Positive(trader["interactionDuration"]);
    const Definition crystal = base["crystal"];
    b.crystalPosition = crystal["position"].Vector();
    b.crystalRotationSpeed = crystal["rotationSpeed"].Float();
    b.gemThrowRadius = NotNegative(crystal["gemThrowRadius"]);
    b.crystalTriggerRadius = Positive(crystal["triggerRadius"]);
    return b;
}

DungeonSceneDefinition ReadDungeonScene(const Definition& scene) {
    DungeonSceneDefinition s;
    s.buildIndex = scene["buildIndex"].Int();
    s.name = scene["name"].String();
    s.start = scene["start"].Vector();
    s.exit = scene["exit"].Vector();
    return s;
}

SpawnerDefinition ReadSpawner(const Definition& d) {
    SpawnerDefinition s;
    s.position = d["position"].Vector();
    s.spawnRadius = NotNegative(d["spawnRadius"]);
    s.maxSpawnDistance = NotNegative(d["maxSpawnDistance"]);
    s.spawnDistanceCheckGap = NotNegative(d["spawnDistanceCheckGap"]);
    s.respawnCooldown = d["respawnCooldown"].Float();
    const Definition enemies = d["enemies"];
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Definition e = enemies[i];
        EnemyEntryDefinition x;
        x.kind = e["kind"].String();
        x.count = e["count"].Int();
        x.maxHp = Positive(e["maxHp"]);
        x.speed = Positive(e["speed"]);
        s.enemies.push_back(x);
    }
    return s;
}

// Yields the same struct as ReadSpawner, so a boss can be handled like any other spawner. The file
// gives position, distance, kind, health and speed; the remaining settings are fixed here.
SpawnerDefinition ReadBoss(const Definition& d) {
    SpawnerDefinition s;
    s.position = d["position"].Vector();
    s.spawnRadius = 0;
    s.maxSpawnDistance = NotNegative(d["maxSpawnDistance"]);
    s.spawnDistanceCheckGap = 0.5f;
    s.respawnCooldown = 0;
    // The braces fill EnemyEntryDefinition by position: kind, count, maxHp, speed. The last two
    // are both floats, so reordering them in the struct would swap health and speed here without a
    // compile error.
    s.enemies.push_back({d["kind"].String(), 1, Positive(d["maxHp"]), Positive(d["speed"])});
    return s;
}

ChestDefinition ReadChest(const Definition& d, const engine::Engine& engine) {
    ChestDefinition c;
    c.position = d["position"].Vector();
    c.dropsItem = d["dropsItem"].Bool();
    // The item members are read only for a chest that drops one. Otherwise they keep the struct's
    // defaults, such as an itemType of Damage, so check dropsItem before using them.
    if (c.dropsItem) {
        c.itemType = StatTypeOf(d["itemType"]);
        c.itemStatBonus = d["itemStatBonus"].Float();
        if (!d.Has("itemPrefab")) d.Fail("drops an item but has no itemPrefab");
        c.itemPrefab = d["itemPrefab"].String();
        if (!engine.HasPrefab(c.itemPrefab))
            d["itemPrefab"].Fail("'" + c.itemPrefab + "' is no registered item template");
    }
    // Independent of dropsItem: a chest may give an item, a pick-up, both or neither. These are
    // pick-up names, not currency names, so a ticket is "Ticket" here but "DungeonTicket" in a
    // cost.
    c.collectableReward = d["collectableReward"].String();
    if (!c.collectableReward.empty() && c.collectableReward != "Gem" && c.collectableReward != "Ingot" &&
        c.collectableReward != "Ticket" && c.collectableReward != "Health")
        d["collectableReward"].Fail("'" + c.collectableReward +
                                    "' is not a pick-up (Gem, Ingot, Ticket, Health or empty)");
    return c;
}

}  // namespace content
