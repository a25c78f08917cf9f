#pragma once
// What the graph searches need of an edge: its length, for the longest-first depth walk, the
// shortest-first breadth walk and the shortest paths.

class CBaseEdge {
public:
    virtual double GetLength() const = 0;

protected:
    CBaseEdge() = default;
    CBaseEdge(const CBaseEdge&) = default;
    CBaseEdge& operator=(const CBaseEdge&) = default;
    ~CBaseEdge() = default;
};
