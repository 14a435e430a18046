#pragma once
// Project settings kept in the open project's database.

class CProjectVar {
  public:
    // The steel colour of a project that has not set one: a full colour value as the host
    // packs it, method 0xC2 (by RGB) in the top byte, then red, green and blue (a steel
    // grey, 150, 160, 170).
    static constexpr int kDefaultSteelColor = static_cast<int>(0xC296A0AAu);

    static CProjectVar* Instance();
    static void Release();

    // The colour that rebar drawn as steel takes: a full colour value (method and RGB).
    // The default above when no project is open or it has none.
    int GetSteelRelativeGjColor() const;
    // Stores the colour in the open project; 0 when none is open.
    int SetSteelRelativeGjColor(int color);

  private:
    CProjectVar() = default;
    static CProjectVar* m_pInstance;
};
