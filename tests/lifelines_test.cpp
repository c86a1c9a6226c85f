// The lifeline tests.
