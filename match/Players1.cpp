/*
 * Passes the id, the depth and the calculating text to the shared player bases and keeps the
 * animated match's controller by reference.
 */
#include "match/Players1.h"

#include "match/GameController1.h"

namespace Assets::Project::Kestrix {

Human1::Human1(GameController1& gc, std::string id)
    : HumanBase(gc, std::move(id)), GameController(gc) {}

Bot1::Bot1(GameController1& gc, std::string id, int depth)
    : BotBase(gc, std::move(id), depth, BotVoice{" is calculating.", false}), GameController(gc) {}

}  // namespace Assets::Project::Kestrix
