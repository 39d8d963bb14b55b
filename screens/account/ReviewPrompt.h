#pragma once
// After a finished picture: the store's in-app review when it is due, else the rate-us dialog
// when that is due; at most one of them.
void AskForReviewAfterCompletion();
