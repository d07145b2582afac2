/*
 * Provides a fixture that registers the physics types and builds bodies and floors, and a
 * component that logs touches. A test can add TouchLog to an object, let the engine step and
 * compare the lines, which stand in the order the callbacks came.
 */
#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Types.h"
#include "support/EngineTest.h"

/// Writes down what physics tells its object.
class TouchLog : public Component {
public:
    void OnVolumeEnter(Collider& other) override {
        lines.push_back("enter " + other.Name());
        // The line is already written when the callback runs. An unset callback is skipped, since
        // calling an empty std::function throws.
        if (onEnter)
            onEnter(other);
    }
    void OnVolumeExit(Collider& other) override { lines.push_back("exit " + other.Name()); }
    void OnContactBegin(const Contact& contact) override {
        lines.push_back("begin " + contact.collider->Name());
        // A contact already stored is handed back by value_or, so later ones leave the first in
        // place.
        firstContact = firstContact.value_or(contact);
    }
    void OnContactEnd(const Contact&) override { lines.push_back("end"); }

    std::vector<std::string> lines;
    std::optional<Contact> firstContact;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { RegisterPhysicsTypes(); }

    // The description must include a RigidBody for the result to refer to.
    RigidBody& MakeBody(std::string_view description) { return *Make(description).GetComponent<RigidBody>(); }

    /// A level floor of one-metre squares around the origin.
    SceneObject& MakeFloor(int halfWidth) {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
        // Vertices in a row, one more than the squares: a halfWidth of 1 gives 9 vertices, 4
        // squares and 8 triangles.
        const std::uint32_t row = 2 * halfWidth + 1;
        for (int z = -halfWidth; z <= halfWidth; ++z) {
            for (int x = -halfWidth; x <= halfWidth; ++x) {
                const auto corner = static_cast<std::uint32_t>(vertices.size());
                vertices.emplace_back(x, 0, z);
                // The last row and column start no square, they only close those before them. With
                // a halfWidth of 1, corner 0 yields the triangles 0, 3, 1 and 1, 3, 4, wound alike
                // so that both face the same way.
                if (x < halfWidth && z < halfWidth)
                    indices.insert(indices.end(),
                                   {corner, corner + row, corner + 1, corner + 1, corner + row, corner + row + 1});
            }
        }
        SceneObject& floor = Scenes::Create("Floor");
        floor.AddComponent<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(vertices, indices));
        return floor;
    }
};
