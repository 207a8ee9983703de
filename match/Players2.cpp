/*
 * Hands the id, and for the computer its depth and calculating text, to the shared bases, keeping
 * the controller by reference.
 */
#include "match/Players2.h"

#include "match/BvsBGamecontroll.h"

namespace Assets::Project::Kestrix {

Bot2::Bot2(BvsBGamecontroll& gc, std::string id, int depth)
    : BotBase(gc, std::move(id), depth, BotVoice{" is calculating.", false}), GameController(gc) {}

Human2::Human2(BvsBGamecontroll& gc, std::string id)
    : HumanBase(gc, std::move(id)), GameController(gc) {}

}  // namespace Assets::Project::Kestrix
