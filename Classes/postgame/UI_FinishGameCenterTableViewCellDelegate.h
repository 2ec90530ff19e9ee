#pragma once

// What the opener of a more-games cell of the result layer may hear; the layer passes none, and the
// cell never calls it.
class UI_FinishGameCenterTableViewCellDelegate {
protected:
    ~UI_FinishGameCenterTableViewCellDelegate() = default;
};
