// The undo behaviours the plain scenes share with the animated one, run on the piece objects.
#include "UndoBehaviours.h"
#include "UndoSceneFixture.h"

namespace UndoBehaviours {

INSTANTIATE_TYPED_TEST_SUITE_P(Plain, UndoBehaviour, UndoTest::UndoScene);

}  // namespace UndoBehaviours
