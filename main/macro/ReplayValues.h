#pragma once
// The player's value conventions live with the engine link, so that every subsystem's replay
// function reads recorded values the same way.
#include "engine/ReplayValues.h"
