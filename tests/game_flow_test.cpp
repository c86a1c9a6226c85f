// The game-flow tests.
