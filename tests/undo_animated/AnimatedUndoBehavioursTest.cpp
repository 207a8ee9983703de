// The undo behaviours the animated scene shares with the plain one, run on the characters: each
// piece put back also stands facing its side, and the button rests before the next press.
#include "AnimatedUndoFixture.h"
#include "UndoBehaviours.h"

namespace UndoBehaviours {

INSTANTIATE_TYPED_TEST_SUITE_P(Animated, UndoBehaviour, AnimatedUndoTest::AnimatedUndo);

}  // namespace UndoBehaviours
