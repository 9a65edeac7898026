// The model's settings by key, for the settings screens, which read and write every setting
// through key-value coding. Each key goes through the model's own getter and setter, so the
// repairing getters (the graph window's maxima) and the setters with side effects (a new graph type
// rearranges the tabs, the fonts setting posts its notification, the degree forms store radians)
// act as they do for any other caller.

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSDeclaredProperty.h"

// Calculator
NS_REGISTER_PROPERTY_ACCESSORS(Model, angleMode, &Model::angleMode, &Model::setAngleMode);
// The second argument is the key itself, which callers pass as text:
// FunctionSelectViewController.cpp asks for "angleMode" on the model. When a key is renamed here,
// the compiler checks the two member pointers but not those strings, so search for them by hand.
NS_REGISTER_PROPERTY_ACCESSORS(Model, maxDigitsForDecimalNotation, &Model::maxDigitsForDecimalNotation,
                               &Model::setMaxDigitsForDecimalNotation);
NS_REGISTER_PROPERTY_ACCESSORS(Model, displayDigits, &Model::displayDigits, &Model::setDisplayDigits);
NS_REGISTER_PROPERTY_ACCESSORS(Model, trailingZeroes, &Model::trailingZeroes, &Model::setTrailingZeroes);
NS_REGISTER_PROPERTY_ACCESSORS(Model, commasInNumbers, &Model::commasInNumbers, &Model::setCommasInNumbers);
// A function catalogue drops its "toDecimal(" entry while this is 0. It looks once, when the
// catalogue is made, so a write through this key shows in the next catalogue and not in one
// already on the stack.
NS_REGISTER_PROPERTY_ACCESSORS(Model, outputType, &Model::outputType, &Model::setOutputType);
NS_REGISTER_PROPERTY_ACCESSORS(Model, sigFigsOnMainKeyboard, &Model::sigFigsOnMainKeyboard,
                               &Model::setSigFigsOnMainKeyboard);
NS_REGISTER_PROPERTY_ACCESSORS(Model, idleTimerState, &Model::idleTimerState, &Model::setIdleTimerState);

// Keyboard
NS_REGISTER_PROPERTY_ACCESSORS(Model, soundIsOn, &Model::soundIsOn, &Model::setSoundIsOn);
NS_REGISTER_PROPERTY_ACCESSORS(Model, whichKeyboard, &Model::whichKeyboard, &Model::setWhichKeyboard);
NS_REGISTER_PROPERTY_ACCESSORS(Model, displayMode, &Model::displayMode, &Model::setDisplayMode);
// Code that writes many settings in a row should expect the observers of this one to run in the
// middle of the series, before the later keys are set.
NS_REGISTER_PROPERTY_ACCESSORS(Model, largeFontsOnPhone, &Model::largeFontsOnPhone, &Model::setLargeFontsOnPhone);

// Graph
NS_REGISTER_PROPERTY_ACCESSORS(Model, graphType, &Model::graphType, &Model::setGraphType);
// While this is true, newly made catalogues leave out the entries flagged "is user-defined
// constants"; see FunctionSelectViewController::trimFunctionList().
NS_REGISTER_PROPERTY_ACCESSORS(Model, playingGuessMyFunctionGame, &Model::playingGuessMyFunctionGame,
                               &Model::setPlayingGuessMyFunctionGame);
NS_REGISTER_PROPERTY_ACCESSORS(Model, nEquationsForFunctionGraph, &Model::nEquationsForFunctionGraph,
                               &Model::setNEquationsForFunctionGraph);
// The window's four bounds are separate keys, written one at a time, so a reader between two
// writes can meet a mixture: going from 0..10 to 20..30 with the minimum first passes through
// 20..10.
NS_REGISTER_PROPERTY_ACCESSORS(Model, xMinForGraph, &Model::xMinForGraph, &Model::setXMinForGraph);
// Because the getter may repair the maximum, a read through this key need not give back the number
// last written. The same holds for yMaxForGraph.
NS_REGISTER_PROPERTY_ACCESSORS(Model, xMaxForGraph, &Model::xMaxForGraph, &Model::setXMaxForGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, yMinForGraph, &Model::yMinForGraph, &Model::setYMinForGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, yMaxForGraph, &Model::yMaxForGraph, &Model::setYMaxForGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, sameScaleXAndY, &Model::sameScaleXAndY, &Model::setSameScaleXAndY);
NS_REGISTER_PROPERTY_ACCESSORS(Model, putLabelsOnGraph, &Model::putLabelsOnGraph, &Model::setPutLabelsOnGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, shakeToResetGraph, &Model::shakeToResetGraph, &Model::setShakeToResetGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, graphGridLineType, &Model::graphGridLineType, &Model::setGraphGridLineType);
NS_REGISTER_PROPERTY_ACCESSORS(Model, graphBackgroundIsBlack, &Model::graphBackgroundIsBlack,
                               &Model::setGraphBackgroundIsBlack);
NS_REGISTER_PROPERTY_ACCESSORS(Model, trigLabelsForTrigFunctions, &Model::trigLabelsForTrigFunctions,
                               &Model::setTrigLabelsForTrigFunctions);

// Polar and parametric graphs
NS_REGISTER_PROPERTY_ACCESSORS(Model, thetaStartForPolarGraph, &Model::thetaStartForPolarGraph,
                               &Model::setThetaStartForPolarGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, thetaEndForPolarGraph, &Model::thetaEndForPolarGraph,
                               &Model::setThetaEndForPolarGraph);
// A second view of the angle behind thetaStartForPolarGraph, not a setting of its own: writing 180
// here makes the radian key read about 3.14159. Code that copies settings needs just one of the
// two keys, and the later write wins if it uses both.
NS_REGISTER_PROPERTY_ACCESSORS(Model, thetaStartDegreesForPolarGraph, &Model::thetaStartDegreesForPolarGraph,
                               &Model::setThetaStartDegreesForPolarGraph);
// Works on thetaEndForPolarGraph in the same way, so 90 is held as about 1.5708. The conversion
// can round, so compare a value read back with a tolerance.
NS_REGISTER_PROPERTY_ACCESSORS(Model, thetaEndDegreesForPolarGraph, &Model::thetaEndDegreesForPolarGraph,
                               &Model::setThetaEndDegreesForPolarGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, polarGraphLinesType, &Model::polarGraphLinesType, &Model::setPolarGraphLinesType);
// The parametric range has a single form; no degree keys stand beside it here.
NS_REGISTER_PROPERTY_ACCESSORS(Model, tStartForParametricGraph, &Model::tStartForParametricGraph,
                               &Model::setTStartForParametricGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, tEndForParametricGraph, &Model::tEndForParametricGraph,
                               &Model::setTEndForParametricGraph);
NS_REGISTER_PROPERTY_ACCESSORS(Model, nSamplesForParametricGraph, &Model::nSamplesForParametricGraph,
                               &Model::setNSamplesForParametricGraph);

// Inequalities and complex numbers
NS_REGISTER_PROPERTY_ACCESSORS(Model, drawInequalityBoundaries, &Model::drawInequalityBoundaries,
                               &Model::setDrawInequalityBoundaries);
NS_REGISTER_PROPERTY_ACCESSORS(Model, roundSmallPartsOfComplexNumbers, &Model::roundSmallPartsOfComplexNumbers,
                               &Model::setRoundSmallPartsOfComplexNumbers);
// Just the first letter of the key is raised in the setter's name, which gives setIOnMainKeyboard,
// as tStart gives setTStart.
NS_REGISTER_PROPERTY_ACCESSORS(Model, iOnMainKeyboard, &Model::iOnMainKeyboard, &Model::setIOnMainKeyboard);

// What the screen itself records.
NS_REGISTER_PROPERTY_ACCESSORS(Model, settingsHaveBeenAccessed, &Model::settingsHaveBeenAccessed,
                               &Model::setSettingsHaveBeenAccessed);
