/*
 * Ties the shared human and computer players to the animated match's controller; the reference
 * cannot be reseated, so a player stays with one controller for life.
 */
#pragma once
// The players of the animated match.
#include <string>

#include "match/BotBase.h"
#include "match/HumanBase.h"

namespace Assets::Project::Kestrix {

class GameController1;

class Human1 : public HumanBase {
  public:
    Human1(GameController1& gc, std::string id);
    GameController1& GameController;
};

class Bot1 : public BotBase {
  public:
    Bot1(GameController1& gc, std::string id, int depth);
    GameController1& GameController;
};

}  // namespace Assets::Project::Kestrix
