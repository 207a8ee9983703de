/*
 * Declares two thin player types that take their behaviour from shared bases; each holds its
 * controller by reference, so the controller must outlive it.
 */
#pragma once
// The players of the plain match.
#include <string>

#include "match/BotBase.h"
#include "match/HumanBase.h"

namespace Assets::Project::Kestrix {

class GameController;

class Human : public HumanBase {
  public:
    Human(GameController& gc, std::string id);
    GameController& gameController;
};

class Bot : public BotBase {
  public:
    Bot(GameController& gc, std::string id, int depth);
    GameController& gameController;
};

}  // namespace Assets::Project::Kestrix
