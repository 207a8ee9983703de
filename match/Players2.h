#pragma once
// The players of the match from a typed position: computers, and a person for a colour the
// custom-game panel gave to "Human".
#include <string>

#include "match/BotBase.h"
#include "match/HumanBase.h"

namespace Assets::Project::Kestrix {

class BvsBGamecontroll;

class Bot2 : public BotBase {
  public:
    Bot2(BvsBGamecontroll& gc, std::string id, int depth);
    BvsBGamecontroll& GameController;
};

class Human2 : public HumanBase {
  public:
    Human2(BvsBGamecontroll& gc, std::string id);
    BvsBGamecontroll& GameController;
};

}  // namespace Assets::Project::Kestrix
