#pragma once

// What a postcard's page tells its dialog when the player picks a piece: that level is the one the
// start button plays. The most recently built postcard dialog is the one told; it is never cleared,
// as only the dialog's own pages ask while it lives.
class PostcardPieceChooser {
public:
    // Sets the next level (0-based activity level).
    virtual void refreshSelectedState(int levelIndex) = 0;

    static PostcardPieceChooser* instance;

protected:
    ~PostcardPieceChooser() = default;
};
