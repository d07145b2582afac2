#pragma once

#include <string>

/// Another driver, with which this one plays a match frame for frame. Neither begins a frame before the other has
/// finished the last, nor before the records sent in it have come through the server, so the match goes the same way on
/// a machine of any speed. Once the other has ended, this one goes on alone.
class Partner {
public:
    /// Two named pipes, which the other driver is given the other way round. Waits for the other driver until a stop
    /// signal comes. Throws ScriptError.
    Partner(const std::string& pipeIn, const std::string& pipeOut);
    ~Partner();
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    /// In the lobby, before connecting: from now on what this game sends takes that many seconds to arrive.
    void Connect(float delay);
    void FinishFrame();

private:
    /// Whether records that the other has sent are still to come through the server; no once the other has ended or a
    /// stop signal came. Gives the connection a moment when the answer is yes.
    bool AwaitsMoreThan(int recordsReceived) const;
    /// Waits for the count of records that the other has sent; false once it has ended, or a stop signal came.
    bool ReadFromOther();

    int m_in = -1;
    int m_out = -1;
    int m_recordsToCome = 0; ///< all that the other has sent
};
