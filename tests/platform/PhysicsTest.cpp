/*
 * Checks ray casts, trigger events, shape overlap and the camera's rays against colliders placed
 * by a shared helper. Ray casts and overlap checks read the colliders as they stand, so those
 * tests run no frames. Trigger events come from physics steps, so their tests move an object and
 * then run frames before reading the counters on both sides. The camera test joins the two halves
 * by projecting a point to the screen and casting a ray back through it.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

using namespace Platform;

namespace {

class PhysicsTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;

    // Creates an object, sets its place and layer, and only then adds the collider. The returned
    // reference belongs to the object and is good for as long as that object lives.
    template <class C>
    C& Place(const std::string& name, glm::vec3 position, const std::string& layer = "Default") {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o.AddComponent<C>();
    }
};

TEST_F(PhysicsTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
    // With a thickness of 1 and its centre at -0.5, the board has its top face at y = 0, which
    // gives the round distances below.
    auto& board = Place<BoxCollider>("board", {0, -0.5f, 0});
    board.size = {32, 1, 32};
    auto& piece = Place<CapsuleCollider>("piece", {2, 1, 2}, "Pieces");
    piece.radius = 0.8f;
    piece.height = 2.0f;
    const Ray down({2, 10, 2}, {0, -1, 0});

    struct Case {
        std::uint32_t mask;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {LayerMask::kAll, "piece", 8.0f},  // capsule top at y = 1 + 2 / 2
        {LayerMask::GetMask("Pieces"), "piece", 8.0f},
        {LayerMask::GetMask("Default"), "board", 10.0f},  // passes through the piece
    };
    // The ray starts at y = 10, so the height of the hit follows from the distance: 8 gives y = 2,
    // the capsule's top, and 10 gives y = 0, the board.
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast(down, 100.0f, c.mask);
        ASSERT_TRUE(hit.has_value()) << c.expected;
        EXPECT_EQ(hit->gameObject->Name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, 10.0f - c.distance, 1e-3f);
    }
    // The nearest hit is 8 away, so a reach of 5 finds nothing. The next ray misses because the
    // board ends at x = 16.
    EXPECT_FALSE(Physics::Raycast(down, 5.0f).has_value()) << "beyond the maximum distance";
    EXPECT_FALSE(Physics::Raycast(Ray({40, 10, 40}, {0, -1, 0}), 100.0f).has_value());
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    auto& board = Place<BoxCollider>("board", {0, -0.5f, 0});
    board.size = {32, 1, 32};
    auto& piece = Place<SphereCollider>("piece", {0, 1, 0});
    const Ray down({0, 10, 0}, {0, -1, 0});
    // The piece lies between the ray's start and the board, so a hit on the board means the piece
    // was passed over.
    piece.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down, 100.0f)->gameObject->Name(), "board");
    piece.SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(down, 100.0f)->gameObject->Name(), "piece");
    piece.GetGameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast(down, 100.0f)->gameObject->Name(), "board");
}

TEST_F(PhysicsTest, TriggerVolumesAreSkippedByRaysUnlessAsked) {
    auto& volume = Place<SphereCollider>("volume", {0, 0, 0});
    volume.isTrigger = true;
    const Ray ray({0, 0, -10}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f).has_value());
    // The same ray does hit once the query asks for triggers, so the miss above was due to the
    // flag and not to the aim.
    EXPECT_TRUE(Physics::Raycast(ray, 100.0f, LayerMask::kAll, TriggerQuery::Collide).has_value());
}

TEST_F(PhysicsTest, RotatedAndScaledBoxes) {
    auto& box = Place<BoxCollider>("box", {0, 0, 0});
    // Scaled to a side of 2 and turned by 45 degrees, the box has a corner at sqrt(2), about
    // 1.414, towards the ray. The hit is then at about 8.586; without the turn it would be at 9.
    box.GetTransform().SetEulerAngles({0, 45, 0});
    box.GetTransform().SetLocalScale({2, 2, 2});
    const auto hit = Physics::Raycast(Ray({-10, 0, 0}, {1, 0, 0}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f),
                1e-3f);  // a corner of the 2x2 box points at us
}

// Counts the contacts reported to its object and keeps the name of the last other object. It sits
// on the same object as the collider, which is where the events are delivered.
class Counter : public Component {
  public:
    int enters = 0, exits = 0;
    std::string lastOther;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        lastOther = other.GetGameObject().Name();
    }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST_F(PhysicsTest, TriggerEnterFiresOncePerContactAndExitWhenItEnds) {
    auto& volume = Place<SphereCollider>("attacker", {0, 0, 0});
    volume.isTrigger = true;
    volume.radius = 1.0f;
    auto& attacker = volume.GetGameObject().AddComponent<Counter>();
    auto& victimCollider = Place<CapsuleCollider>("victim", {5, 0, 0});
    auto& victim = victimCollider.GetGameObject().AddComponent<Counter>();

    backend.RunFrames(5);
    EXPECT_EQ(attacker.enters, 0);
    // The sphere reaches 1 and the centres are 1.2 apart, so it is the capsule's own radius that
    // closes the gap.
    victim.GetTransform().SetPosition({1.2f, 0, 0});  // overlapping now
    backend.RunFrames(10);                            // several physics steps of the same contact
    EXPECT_EQ(attacker.enters, 1);
    EXPECT_EQ(attacker.lastOther, "victim");
    EXPECT_EQ(victim.enters, 1) << "both objects hear of the contact";
    EXPECT_EQ(victim.lastOther, "attacker");
    victim.GetTransform().SetPosition({5, 0, 0});
    // Three frames of 1/60 s make 0.05 s, enough for a physics step of 0.02 s to notice the
    // change.
    backend.RunFrames(3);
    EXPECT_EQ(attacker.exits, 1);
    victim.GetTransform().SetPosition({1.2f, 0, 0});
    backend.RunFrames(3);
    EXPECT_EQ(attacker.enters, 2) << "a new contact enters again";
}

TEST_F(PhysicsTest, NoTriggerBetweenPlainCollidersOrWithinOneObject) {
    auto& a = Place<SphereCollider>("a", {0, 0, 0});
    auto& counter = a.GetGameObject().AddComponent<Counter>();
    // The two spheres do overlap, but neither is a trigger, so no event is due.
    Place<SphereCollider>("b", {0.9f, 0, 0});  // touches a's sphere, not a's small trigger
    // The trigger lies wholly inside the sphere of its own object. Colliders of one object must
    // not report each other, or the count would be 1.
    auto& own = a.GetGameObject().AddComponent<BoxCollider>();
    own.isTrigger = true;
    own.size = {0.1f, 0.1f, 0.1f};
    backend.RunFrames(5);
    EXPECT_EQ(counter.enters, 0);
}

TEST_F(PhysicsTest, ShapeOverlapTable) {
    struct Case {
        const char* what;
        glm::vec3 boxPosition;
        glm::vec3 capsulePosition;
        bool overlap;
    };
    const Case cases[] = {
        {"capsule side touches box", {0, 0, 0}, {1.4f, 0, 0}, true},
        {"capsule just clear", {0, 0, 0}, {1.6f, 0, 0}, false},
        {"capsule cap over box top", {0, 0, 0}, {0, 1.9f, 0}, true},
        {"capsule above box", {0, 0, 0}, {0, 2.1f, 0}, false},
    };
    auto& box = Place<BoxCollider>("box", {0, 0, 0});  // unit half extents 0.5 after size 1
    auto& capsule = Place<CapsuleCollider>("capsule", {0, 0, 0});
    capsule.radius = 1.0f;
    capsule.height = 3.0f;  // segment half length 0.5: caps reach y = +-1.5
    for (const Case& c : cases) {
        // The shapes are worked out from the transforms at the time of the call, so the objects
        // can be moved between rows without running a frame.
        box.GetTransform().SetPosition(c.boxPosition);
        capsule.GetTransform().SetPosition(c.capsulePosition);
        // Box [-0.5, 0.5]; capsule radius 1: touches sideways within x < 1.5, from above within y
        // < 2.
        EXPECT_EQ(ShapesOverlap(box.ComputeWorldShape(), capsule.ComputeWorldShape()), c.overlap)
            << c.what;
    }
}

TEST_F(PhysicsTest, CameraRayThroughTheScreenCentreFollowsItsForwardAxis) {
    GameObject& cam = GameObject::Create("Cam1");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({30, 30, 0});
    cam.GetTransform().LookAt({0, 0, 0});
    auto& camera = cam.AddComponent<Camera>();
    // The main camera is found through the tag set above.
    EXPECT_EQ(Camera::Main(), &camera);
    // Half of 1280 by 720, the screen size the headless backend has here. A dot product of 1
    // between unit vectors means the same direction.
    const Ray centre = camera.ScreenPointToRay({640, 360});
    EXPECT_NEAR(glm::dot(centre.direction, cam.GetTransform().Forward()), 1.0f, 1e-4f);
    // The camera's own +X is on the right of the screen.
    const Ray right = camera.ScreenPointToRay({1280, 360});
    // Just the side is checked: a mirrored image would give a negative value.
    EXPECT_GT(glm::dot(right.direction, cam.GetTransform().Right()), 0.1f);
    // And a point on the board projects back to where the ray came from.
    auto& board = Place<BoxCollider>("board", {0, -0.5f, 0});
    board.size = {32, 1, 32};
    // The point lies on the board's top face, so the ray through its screen position should meet
    // the board there again. This holds only if the size given here is the one ScreenPointToRay
    // uses.
    const glm::vec3 screen = camera.WorldToScreenPoint({4, 0, -6}, 1280, 720);
    const auto hit = Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y}), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.0f, 1e-2f);
    EXPECT_NEAR(hit->point.z, -6.0f, 1e-2f);
}

}  // namespace
