@echo off
RUK E /M /X /V%1
