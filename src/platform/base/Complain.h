#pragma once

// Written once, below everything, for the game and the server alike.
#include "common/Complain.h"
