/*
 * Checks the life of game objects: creation, lookup, copying, parenting and destruction, along
 * with transforms and layer names. References are the main probe, since a Ref turns empty once its
 * object or component is gone. Destroy waits for the end of a frame, so those tests run the
 * backend before looking, while removing a component, switching an object off or moving a
 * transform shows at once. Templates live outside the scene and serve only as a source for copies.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"

using namespace Platform;

namespace {

// Carries a plain value and references to both an object and a component, so that the copy test
// can see how each kind is treated.
class Holder : public Component {
  public:
    int value = 0;
    Ref<GameObject> target;  // points into the same hierarchy or outside it
    Ref<Holder> sibling;
};

class ObjectsTest : public ::testing::Test {
  protected:
    HeadlessBackend backend;
};

// Compares each component to within 1e-4, as rotations leave small rounding errors that an exact
// comparison would trip over.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST_F(ObjectsTest, ReferenceReadsNoneOnceDestroyedAtTheEndOfTheFrame) {
    GameObject& o = GameObject::Create("piece");
    Ref<GameObject> ref(o);
    Ref<Holder> component(o.AddComponent<Holder>());
    Destroy(o);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    backend.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("piece"), nullptr);
}

TEST_F(ObjectsTest, DelayedDestroyWaitsItsGameTime) {
    GameObject& victim = GameObject::Create("victim");
    Ref<GameObject> ref(victim);
    Destroy(victim, 1.3f);
    // Game time stands at 1.25 s, just short of the 1.3 s delay; the next 0.1 s carries it past.
    backend.RunFor(1.25);
    EXPECT_TRUE(ref);
    backend.RunFor(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectsTest, DestroyingAParentTakesItsChildren) {
    GameObject& parent = GameObject::Create("parent");
    Ref<GameObject> child(GameObject::Create("child", parent));
    Destroy(parent);
    backend.RunFrame();
    EXPECT_FALSE(child);
}

TEST_F(ObjectsTest, RemovedComponentIsGoneAtOnce) {
    GameObject& o = GameObject::Create("o");
    Holder& h = o.AddComponent<Holder>();
    Ref<Holder> ref(h);
    // Unlike Destroy, this takes effect before the call returns, so the reference h must not be
    // used afterwards.
    o.RemoveComponent(h);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Holder>(), nullptr);
    backend.RunFrame();
    // The transform is not counted as a component, so the object is down to zero.
    EXPECT_EQ(o.ComponentCount(), 0u);
}

TEST_F(ObjectsTest, DeepCopyIsIndependentOfItsTemplateAndPointsIntoItself) {
    auto outside = Ref<GameObject>(GameObject::Create("board"));
    // The template is held by this shared pointer and not by the scene, which is why Find and
    // FindWithTag do not see it.
    std::shared_ptr<GameObject> templ = GameObject::CreateTemplate("Knight");
    templ->SetTag("White");
    // Created under the template, the child belongs to it and stays out of the scene as well.
    GameObject& body = GameObject::Create("body", *templ);
    body.GetTransform().SetLocalPosition({0, 1, 0});
    Holder& bodyHolder = body.AddComponent<Holder>();
    Holder& rootHolder = templ->AddComponent<Holder>();
    rootHolder.value = 7;
    rootHolder.target = body;  // inside the template: must follow to the copy
    rootHolder.sibling = bodyHolder;
    bodyHolder.target = outside;  // outside: must stay

    GameObject& copy = Instantiate(*templ);
    // Moves just the copy. Its body must follow to (10, 1, 0) while the template's body stays at
    // (0, 1, 0), which shows that the two hierarchies share no transform.
    copy.GetTransform().SetPosition({10, 0, 0});
    Holder& copyHolder = *copy.GetComponent<Holder>();
    copyHolder.value = 99;

    EXPECT_EQ(copy.Name(), "Knight(Clone)");
    EXPECT_EQ(copy.Tag(), "White");
    EXPECT_EQ(rootHolder.value, 7) << "the template keeps its values";
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
    GameObject& copyBody = copy.GetTransform().GetChild(0).GetGameObject();
    // References that pointed inside the template now lead to the matching parts of the copy,
    // objects and components alike; the one to the board still leads to the same board.
    EXPECT_EQ(copyHolder.target.Get(), &copyBody);
    EXPECT_EQ(copyHolder.sibling.Get(), copyBody.GetComponent<Holder>());
    EXPECT_EQ(copyBody.GetComponent<Holder>()->target.Get(), outside.Get());
    ExpectNear(copyBody.GetTransform().Position(), {10, 1, 0});
    ExpectNear(body.GetTransform().Position(), {0, 1, 0});

    Destroy(copy);
    backend.RunFrame();
    EXPECT_NE(templ->GetComponent<Holder>(), nullptr) << "destroying the copy leaves the template";
    EXPECT_EQ(GameObject::FindWithTag("White"), nullptr) << "templates are not in the scene";
}

TEST_F(ObjectsTest, FindSeesOnlyActiveObjects) {
    GameObject& a = GameObject::Create("CurrentWrapper");
    a.SetTag("music");
    GameObject& b = GameObject::Create("other");
    b.SetTag("music");
    GameObject& hidden = GameObject::Create("hidden", b);
    EXPECT_EQ(GameObject::Find("CurrentWrapper"), &a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("music").size(), 2u);
    EXPECT_EQ(GameObject::Find("hidden"), &hidden);
    // Switching off the parent hides the child too, though the child itself was not touched.
    b.SetActive(false);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("music").size(), 1u);
}

TEST_F(ObjectsTest, TransformHierarchyAndLookAt) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({1, 0, 0});
    // A turn of 90 degrees about Y takes forward from +Z to +X, so two units forward of (1, 0, 0)
    // is (3, 0, 0).
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& child = GameObject::Create("child", parent);
    child.GetTransform().SetLocalPosition({0, 0, 2});  // two units forward of the parent
    ExpectNear(child.GetTransform().Position(), {3, 0, 0});

    child.GetTransform().SetParent(nullptr);  // keeps the world position
    ExpectNear(child.GetTransform().Position(), {3, 0, 0});
    EXPECT_EQ(child.GetTransform().Parent(), nullptr);

    // LookAt takes a point in the world, not a direction: from (3, 0, 0) to (3, 0, -5) is straight
    // along -Z.
    child.GetTransform().LookAt({3, 0, -5});
    ExpectNear(child.GetTransform().Forward(), {0, 0, -1});
    // The child was detached above, so index 0 is already out of range.
    EXPECT_THROW(parent.GetTransform().GetChild(0), std::out_of_range);
}

TEST_F(ObjectsTest, EulerAnglesRoundTrip) {
    for (const glm::vec3 e : {glm::vec3(90, 0, 0), glm::vec3(0, 28, 0), glm::vec3(10, 200, 30)}) {
        const glm::vec3 back = ToEulerAngles(EulerRotation(e));
        // Different angles can describe one rotation, above all with a pitch of 90 degrees, so the
        // forward directions are compared and not the angles.
        ExpectNear(EulerRotation(back) * glm::vec3(0, 0, 1), EulerRotation(e) * glm::vec3(0, 0, 1));
    }
    ExpectNear(ToEulerAngles(EulerRotation({0, 28, 0})), {0, 28, 0});
}

TEST_F(ObjectsTest, LayersByName) {
    const int pieces = LayerMask::NameToLayer("Pieces");
    // Layer 0 belongs to "Default", so another name must get a number above it, and the same
    // number on every lookup. A mask has the bit of that number set: layer 3 would give 8.
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(LayerMask::NameToLayer("Pieces"), pieces);
    EXPECT_EQ(LayerMask::GetMask("Pieces"), 1u << pieces);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

}  // namespace
