/*
 * Builds the plain match's players by handing controller, id and depth to the shared bases,
 * keeping a typed controller reference as well.
 */
#include "match/Players.h"

#include "match/GameController.h"

namespace Assets::Project::Kestrix {

Human::Human(GameController& gc, std::string id)
    : HumanBase(gc, std::move(id)), gameController(gc) {}

Bot::Bot(GameController& gc, std::string id, int depth)
    : BotBase(gc, std::move(id), depth, BotVoice{" (Bot) is calculating.", true}),
      gameController(gc) {}

}  // namespace Assets::Project::Kestrix
