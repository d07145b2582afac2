/*
 * Gives each object a slot in one shared table and an id of index and generation; retired slots
 * are chained for reuse.
 */
#include "engine/core/Object.h"

#include <stdexcept>

struct Object::SlotTable {
    /// Never destroyed, since static objects may outlive any other static.
    static SlotTable& Get() {
        static auto* table = new SlotTable;
        return *table;
    }

    std::vector<Slot> slots{Slot{}}; ///< slot 0 stays empty: the id of nothing leads there
    // 0 means that no slot is free, as slot 0 is never handed out.
    std::uint32_t firstFree = 0;
};

Object::Object() {
    SlotTable& table = SlotTable::Get();
    if (table.firstFree == 0) {
        table.firstFree = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({.object = nullptr, .generation = 1, .nextFree = 0});
        // Growing may have moved the slots, and Find reads through this pointer.
        s_slots = table.slots.data();
        s_slotCount = table.slots.size();
    }
    Slot& slot = table.slots[table.firstFree];
    slot.object = this;
    m_id = {table.firstFree, slot.generation};
    table.firstFree = slot.nextFree;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor retires again after an early Retire, which must not chain the slot twice.
    if (!IsAlive())
        return;
    SlotTable& table = SlotTable::Get();
    // Slot 3 at generation 1 goes to 2, so an id {3, 1} finds nothing even once the slot is
    // reused.
    table.slots[m_id.index] = {.object = nullptr, .generation = m_id.generation + 1, .nextFree = table.firstFree};
    table.firstFree = m_id.index;
}

void ThrowEmptyHandle() {
    throw std::logic_error("a handle was used that is empty or whose target is gone");
}
